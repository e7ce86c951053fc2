// Appends COUNT score records of one kind to scores.txt in the current directory, one at a time,
// as a game would: the hostile-file tests run two of these at once.
//   score_appender doublix|snake COUNT
#include "common/scores.h"

#include <cstdlib>
#include <cstring>

int main(int argc, char** argv) {
    if (argc != 3)
        return 2;
    const auto kind =
        std::strcmp(argv[1], "snake") == 0 ? common::RecordKind::Snake : common::RecordKind::Doublix;
    const int count = std::atoi(argv[2]);
    for (int i = 0; i < count; ++i)
        common::save_score(kind, 1000 + i, i);
    return 0;
}
