#!/usr/bin/python3
"""Plays a game with the screen reader Orca listening, and checks what Orca says.

    speech_check.py BIN_DIR TRANSLATIONS_DIR WORK_DIR GAME LANGUAGE...

Run inside a private X server and session bus (scripts/speech-check makes them). Starts a window
manager, the accessibility bus and Orca (its debug log in WORK_DIR), then for each LANGUAGE plays
GAME by xdotool: after each key, the phrases that must follow are looked for in Orca's
"SPEECH OUTPUT" lines, within two seconds (longer only where the game itself waits: a computer
thinking, a snake crawling to a wall). Phrases are written in English and looked up in the
game's catalogue for the other languages. Prints what Orca said; exits 0 when every phrase was
heard, 1 when one was not, 2 on bad arguments or a broken setup.
"""
import os
import re
import subprocess
import sys
import time
import xml.etree.ElementTree as ET

HEARD_WITHIN = 2.0  # seconds from the key to the words


class Catalogue:
    """English text -> the language's text, read from translations/sixgames_LANG.ts."""

    def __init__(self, directory, language):
        self.texts = {}
        if language == "en":
            return
        path = os.path.join(directory, f"sixgames_{language}.ts")
        try:
            root = ET.parse(path).getroot()
        except (OSError, ET.ParseError) as error:
            raise SystemExit(f"speech_check: cannot read {path}: {error}")
        for context in root.iter("context"):
            name = context.findtext("name", "")
            for message in context.iter("message"):
                source = message.findtext("source")
                translation = message.find("translation")
                if source is None or translation is None or not (translation.text or ""):
                    continue
                self.texts.setdefault((name, source), translation.text)
                self.texts.setdefault((None, source), translation.text)

    def text(self, text, context=None):
        """`text` in the language, as the game shows it."""
        return self.texts.get((context, text), self.texts.get((None, text), text))

    def pattern(self, text, context=None, **args):
        """A regular expression for `text` as the game says it: %1, %2... become the given
        values (args a1=, a2=...), or any words when not given."""
        said = self.text(text, context)
        out = ""
        for part in re.split(r"(%\d)", said):
            if re.fullmatch(r"%\d", part):
                value = args.get("a" + part[1:])
                out += re.escape(str(value)) if value is not None else ".+?"
            else:
                out += re.escape(part)
        return out


class Orca:
    """Orca's debug log, read as it grows."""

    LINE = re.compile(r"^(\d\d:\d\d:\d\d\.\d+) - SPEECH OUTPUT: '(.*)'\s*(\{.*\})?$")

    def __init__(self, log):
        self.log = log
        self.offset = 0
        self.heard = []  # every spoken line so far: (time, text)

    def read(self):
        try:
            with open(self.log, "rb") as f:
                f.seek(self.offset)
                data = f.read()
        except OSError:
            return
        end = data.rfind(b"\n")
        if end < 0:
            return
        self.offset += end + 1
        for raw in data[: end + 1].decode("utf-8", "replace").splitlines():
            m = self.LINE.match(raw)
            if m:
                self.heard.append((m.group(1), m.group(2).strip()))

    def wait_for(self, pattern, since, seconds):
        """The first line from index `since` on that matches, waiting up to `seconds`."""
        regex = re.compile(pattern, re.IGNORECASE)
        deadline = time.monotonic() + seconds
        while True:
            self.read()
            for index in range(since, len(self.heard)):
                if regex.search(self.heard[index][1]):
                    return index
            if time.monotonic() >= deadline:
                return None
            time.sleep(0.05)


def run(*args, **kwargs):
    return subprocess.run(args, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True, **kwargs)


def xdo(*args):
    run("xdotool", *args)


class Player:
    """Sends keys to the game and checks what Orca says after each."""

    def __init__(self, orca, cat, language, pid):
        self.pid = pid
        self.orca = orca
        self.cat = cat
        self.language = language
        self.failures = 0
        self.mark = len(orca.heard)

    def key(self, *keys, pause=0.0):
        self.orca.read()
        self.mark = len(self.orca.heard)
        for k in keys:
            xdo("key", "--clearmodifiers", k)
            if pause:
                time.sleep(pause)

    def click(self, x, y):
        """A left click at (x, y) of the game's window."""
        self.orca.read()
        self.mark = len(self.orca.heard)
        found = run("xdotool", "search", "--onlyvisible", "--pid", str(self.pid)).stdout.split()
        if found:
            xdo("mousemove", "--window", found[-1], str(x), str(y), "click", "1")

    def type(self, text):
        self.orca.read()
        self.mark = len(self.orca.heard)
        xdo("type", "--delay", "60", text)

    def expect(self, what, text, context=None, within=HEARD_WITHIN, **args):
        """`text` (English, translated) must be heard since the last key, within `within` s."""
        return self.hear(what, self.cat.pattern(text, context, **args), within)

    def expect_any(self, what, texts, context=None, within=HEARD_WITHIN):
        pattern = "|".join(f"(?:{self.cat.pattern(t, context)})" for t in texts)
        return self.hear(what, pattern, within)

    def hear(self, what, pattern, within):
        """A line matching `pattern` heard since the last key, within `within` s; counted when not."""
        index = self.orca.wait_for(pattern, self.mark, within)
        if index is None:
            self.failures += 1
            print(f"  [{self.language}] NOT HEARD ({what}): /{pattern}/", flush=True)
            return None
        stamp, line = self.orca.heard[index]
        print(f"  [{self.language}] {what}: {stamp} '{line}'", flush=True)
        return line

    def heard_since(self, start, pattern):
        self.orca.read()
        regex = re.compile(pattern, re.IGNORECASE)
        return any(regex.search(text) for _, text in self.orca.heard[start:])


# ---- the games, each played as a listener would ------------------------------------------------


def gridmark(p):
    p.key("F1")  # the key list is read out as it opens
    p.expect("key list", "Gridmark keys")
    p.key("F1")
    p.key("Return")  # presses the focused Play, at the level in force (Medium: the computer answers)
    p.key("5")
    p.expect("move", "X in cell %1", a1=5)
    p.expect("reply", "O in cell %1")
    p.key("5")
    p.expect("refusal", "Cell %1 is taken", a1=5)
    p.click(512, 400)  # the middle cell, as painted
    p.expect("refused click", "Cell %1 is taken", a1=5)
    p.key("h")
    p.expect("hint", "Hint: cell %1")
    # Every cell in turn: the game ends on the way, whoever wins.
    start = len(p.orca.heard)
    for cell in "123456789":
        p.key(cell)
        time.sleep(0.9)
    p.mark = start
    p.expect_any("result", ["X Wins!", "O Wins!", "It's a Draw!"], within=0.5)
    p.expect("focus at the end", "Play Again", context="Gridmark", within=0)
    p.key("ctrl+z")
    p.expect("taken back", "Mark taken back. %1")


def plopline(p):
    p.key("space")
    p.key("4")
    p.expect("move", "%1 in column %2, row %3", a1=p.cat.text("red disc"), a2=4, a3=1)
    p.expect("reply", "%1 in column %2, row %3", a1=p.cat.text("yellow disc"), within=3.0)
    p.key("h")  # the hint is searched for a second at most
    p.expect("hint", "Hint: column %1. %2", within=3.0)
    # Column 1 until it is full, then the next ones, until the game ends: the full column is
    # refused with its reason, the result is heard, and a press after it is refused.
    results = ["Red Player Wins!", "Yellow Player Wins!", "It's a Draw!"]
    ended = "|".join(p.cat.pattern(t) for t in results)
    start = len(p.orca.heard)
    column = 1
    for _ in range(30):
        p.key(str(column))
        time.sleep(1.6)
        if p.heard_since(p.mark, p.cat.pattern("Column %1 is full", a1=column)):
            p.mark = start
            p.expect("refusal", "Column %1 is full", a1=column, within=0)
            column += 1
        if p.heard_since(start, ended):
            break
    p.mark = start
    p.expect_any("result", results, within=0)
    p.key(str(column))
    p.expect("refusal", "The game is over.")
    p.key("ctrl+z")
    p.expect("taken back", "Move taken back. %1")


def doublix(p):
    p.key("Up")
    p.expect_any("slide", ["%1: score %2", "%1: nothing moves"])
    p.key("h")
    p.expect_any("hint", [f"Hint: slide {way}" for way in ("left", "right", "up", "down")])
    p.key("space")  # the AI Solver plays the game out: one announcement, at its end
    p.expect("result", "%1 Score %2", within=20.0)
    p.key("Up")
    p.expect("refusal", "The game is over.")
    p.key("r")  # the High Scores, with the game just ended among them
    p.expect("high scores", "Top 10 Scores")
    p.key("Escape")


def nudgeboard(p):
    p.key("b")
    p.expect("par", "Par: %1 moves", within=6.0)
    p.key("h")
    p.expect("hint", "Hint: move tile %1", within=6.0)
    # Two opposite arrows: one of them has a tile to move, and going back and forth both do.
    start = len(p.orca.heard)
    p.key("Left")
    time.sleep(0.3)
    p.key("Right")
    p.mark = start
    p.expect_any("move", ["tile %1 moved %2"])
    # Sliding one way until nothing can: the last press is refused.
    p.key("Left", "Left", "Left", "Left", pause=0.15)
    p.expect("refusal", "No tile can slide %1")


def field_places(program):
    """(head, apple) as (row, column), read from Snake's field node the way a screen reader reads
    it; None where it cannot be read."""
    try:
        import pyatspi
    except ImportError:
        return None
    for app in pyatspi.Registry.getDesktop(0):
        if app is None or app.name != program:
            continue
        stack = [app]
        while stack:
            node = stack.pop()
            try:
                if node.getRole() == pyatspi.ROLE_LIST and node.childCount >= 2:
                    places = []
                    for i in range(2):
                        child = node.getChildAtIndex(i)
                        child.clearCache()
                        numbers = [int(n) for n in re.findall(r"\d+", child.name)]
                        places.append(tuple(numbers[-2:]))
                    return tuple(places)
                stack.extend(node.getChildAtIndex(i) for i in range(node.childCount))
            except Exception:
                continue
    return None


def steer_to_apple(p, program, seconds):
    """Turns the snake toward the apple as it crawls, from what the field node says, until an
    apple is eaten or `seconds` pass; the snake starts heading right."""
    heading = "Right"
    eaten = "|".join(p.cat.pattern(t) for t in ("Apple eaten: score %1", "Silver apple eaten: score %1",
                                                 "Golden apple eaten: score %1",
                                                 "Poison apple eaten: length %1, score %2"))
    start = len(p.orca.heard)
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline and not p.heard_since(start, eaten):
        places = field_places(program)
        if places is None:
            time.sleep(0.05)
            continue
        (row, col), (apple_row, apple_col) = places
        if row != apple_row:
            want = "Down" if apple_row > row else "Up"
            if {want, heading} == {"Up", "Down"}:
                want = "Left" if col > 1 else "Right"
        else:
            want = "Right" if apple_col > col else "Left"
            if {want, heading} == {"Left", "Right"}:
                want = "Down" if row < 6 else "Up"
        if want != heading:
            xdo("key", want)
            heading = want
        time.sleep(0.04)
    p.mark = start


def snake(p):
    p.key("Left")  # the snake sets off to the right: it cannot turn back into itself
    p.expect("refusal", "The snake cannot turn back")
    steer_to_apple(p, "Snake", 15.0)
    p.expect_any("apple", ["Apple eaten: score %1", "Silver apple eaten: score %1",
                           "Golden apple eaten: score %1", "Poison apple eaten: length %1, score %2"],
                 within=0)
    p.key("p")
    p.expect("pause", "Paused")
    p.key("p")
    p.expect("going on", "Going on")
    # Left alone, the snake crawls into a wall.
    p.expect("result", "Game over: score %1", within=25.0)
    p.key("Up")
    p.expect("refusal", "The game is over.")


def chess(p):
    p.key("Return")  # opens the move box
    time.sleep(0.5)
    p.type("e4")
    p.key("Return")
    p.expect("move", "White: %1", within=2.0)
    p.key("ctrl+e")  # the computer plays the side to move
    p.expect("reply", "Black: %1", within=6.0)  # the engine thinks a while first
    p.type("Ke3")
    p.key("Return")
    p.expect("refusal", "Not played: %1")
    p.key("Escape", "Escape", pause=0.2)  # clears the box, then closes it
    p.key("h")
    p.expect("hint", "Hint: %1")
    p.key("ctrl+z")
    p.expect("taken back", "Taken back: %1. %2")
    p.key("ctrl+d")  # refused in a dialog, which Orca reads as it opens
    p.expect("refused claim", "No draw can be claimed: the position has not come three times, and fifty "
             "moves have not passed without a capture or a pawn move")


GAMES = {
    "Gridmark": gridmark,
    "Plopline": plopline,
    "Doublix": doublix,
    "Nudgeboard": nudgeboard,
    "Snake": snake,
    "Chess": chess,
}


def start_orca(work):
    env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
    procs = [
        subprocess.Popen(["openbox"], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, env=env),
        subprocess.Popen(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"],
                         stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, env=env),
    ]
    time.sleep(1.0)
    log = os.path.join(work, "orca.log")
    # Orca writes its log through a buffer that fills for many seconds before it reaches the file;
    # its customizations file (read from the settings folder at start, after the log is opened)
    # makes it write each line as it comes, so that a phrase can be waited for.
    prefs = os.path.join(work, "orca-prefs")
    os.makedirs(prefs, exist_ok=True)
    with open(os.path.join(prefs, "orca-customizations.py"), "w") as f:
        f.write("from orca import debug\n"
                "if debug.debugFile:\n"
                "    debug.debugFile.reconfigure(line_buffering=True)\n")
    with open(os.path.join(work, "orca.out"), "wb") as out:
        procs.append(subprocess.Popen(["orca", "-u", prefs, f"--debug-file={log}"],
                                      stdin=subprocess.DEVNULL, stdout=out, stderr=out, env=env))
    orca = Orca(log)
    if orca.wait_for(r"Screen reader on|.", 0, 30.0) is None:
        raise SystemExit("speech_check: Orca said nothing within 30 seconds")
    return procs, orca


def play(bin_dir, cat, orca, game, language, work):
    env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", LANGUAGE=language, LC_ALL="C.UTF-8")
    env.pop("LANG", None)
    start = len(orca.heard)
    proc = subprocess.Popen([os.path.join(bin_dir, game)], cwd=work, env=env,
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    player = Player(orca, cat, language, proc.pid)
    try:
        # Orca names the window once it has it: from then on it hears the game.
        heard = orca.wait_for(r"\bframe\b", start, 10.0)
        if heard is None:
            # A busy machine may leave the new window without the focus: it is given it, as a
            # player would click it.
            for window in run("xdotool", "search", "--onlyvisible", "--pid", str(proc.pid)).stdout.split():
                xdo("windowactivate", window)
            heard = orca.wait_for(r"\bframe\b", start, 20.0)
        if heard is None:
            print(f"  [{language}] NOT HEARD: the window of {game}", flush=True)
            for stamp, line in orca.heard[start:]:
                print(f"    heard: {stamp} '{line}'")
            return 1
        time.sleep(0.5)
        GAMES[game](player)
        if player.failures:
            # What was said instead, for whoever reads a failed run.
            orca.read()
            for stamp, line in orca.heard[start:]:
                print(f"    heard: {stamp} '{line}'")
    finally:
        proc.terminate()
        try:
            proc.wait(5)
        except subprocess.TimeoutExpired:
            proc.kill()
    return player.failures


def main(argv):
    if len(argv) < 6:
        print(__doc__.strip().splitlines()[2], file=sys.stderr)
        return 2
    if argv[4] not in GAMES:
        print(f"speech_check: no way to play {argv[4]} is written here yet (one of: {', '.join(GAMES)})",
              file=sys.stderr)
        return 2
    bin_dir, ts_dir, work, game = argv[1:5]
    procs, orca = start_orca(work)
    failures = 0
    try:
        for language in argv[5:]:
            failures += play(bin_dir, Catalogue(ts_dir, language), orca, game, language, work)
    finally:
        for proc in reversed(procs):
            proc.terminate()
        for proc in procs:
            try:
                proc.wait(5)
            except subprocess.TimeoutExpired:
                proc.kill()
    print(f"{game}: " + ("every phrase heard" if failures == 0 else f"{failures} phrases not heard"),
          flush=True)
    return 0 if failures == 0 else 1


if __name__ == "__main__":
    sys.exit(main(sys.argv))
