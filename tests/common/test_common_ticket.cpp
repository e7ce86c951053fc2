#include "common/ticket.h"

#include <QtTest>

class TestTicket : public QObject {
    Q_OBJECT
private slots:
    void tickets_stay_current_until_invalidated() {
        common::TicketOffice office;
        const common::Ticket first = office.take();
        const common::Ticket second = office.take();
        QVERIFY(office.current(first));
        QVERIFY(office.current(second));
        QVERIFY(!office.latest(first));
        QVERIFY(office.latest(second));

        office.invalidate_all();
        QVERIFY(!office.current(first));
        QVERIFY(!office.current(second));
        QVERIFY(!office.latest(second));

        // What is asked after the undo is answered again; what was asked before stays dropped.
        const common::Ticket third = office.take();
        QVERIFY(office.current(third));
        QVERIFY(office.latest(third));
        QVERIFY(!office.current(second));
    }

    void a_ticket_never_taken_is_not_current() {
        common::TicketOffice office;
        QVERIFY(!office.current(0));
        QVERIFY(!office.current(1));
        QCOMPARE(office.last(), common::Ticket{0});
        office.invalidate_all(); // with nothing out, nothing changes for the next one
        QVERIFY(office.current(office.take()));
    }

    // Timers of one delay fire in the order they were started: whatever fires next takes the
    // oldest ticket still out, and asks it whether an undo came since.
    void a_queue_hands_tickets_back_oldest_first() {
        common::TicketQueue replies;
        QCOMPARE(replies.next(), std::optional<common::Ticket>());
        const common::Ticket first = replies.take();
        const common::Ticket second = replies.take();
        QVERIFY(replies.latest(second));

        const auto back = replies.next();
        QCOMPARE(back, std::optional<common::Ticket>(first));
        QVERIFY(replies.current(*back));
        QVERIFY(!replies.latest(*back));

        // An undo: the one still out comes back all the same, no longer current.
        replies.invalidate_all();
        const common::Ticket third = replies.take();
        const auto dropped = replies.next();
        QCOMPARE(dropped, std::optional<common::Ticket>(second));
        QVERIFY(!replies.current(*dropped));
        const auto answered = replies.next();
        QCOMPARE(answered, std::optional<common::Ticket>(third));
        QVERIFY(replies.latest(*answered));
        QCOMPARE(replies.next(), std::optional<common::Ticket>());
    }
};

QTEST_APPLESS_MAIN(TestTicket)
#include "test_common_ticket.moc"
