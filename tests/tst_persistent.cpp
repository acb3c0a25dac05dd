// TPersistent: the order and bookkeeping of observer notices, observers that
// leave while being notified, the notices on destruction, and the errors of
// an assignment that cannot be made.

#include "core/Exceptions.h"
#include "core/Persistent.h"

#include <QtTest>
#include <array>
#include <functional>
#include <memory>
#include <utility>

namespace {

// A persistent object with one value; it copies from its own kind only.
class TThing : public TPersistent
{
    Q_OBJECT

public:
    // The one piece of state that Assign copies; assignErrors sets it to 5 and checks that a
    // failed assignment leaves it at 5.
    int Value = 0;

    // Copies only from another TThing and then tells observers ooChange. Any other source, null
    // included, goes to TPersistent::Assign. The tests expect that path to reach a TSource's
    // AssignTo, or else to throw EConvertError naming both classes.
    void Assign(const TPersistent *Source) override
    {
        if (const auto *thing = qobject_cast<const TThing *>(Source)) {
            Value = thing->Value;
            // The notice comes after the copy, so observers see the new Value. The assign test
            // expects exactly one notice for a TThing-to-TThing copy.
            NotifyObservers(TObservedOperation::ooChange);
            return;
        }
        TPersistent::Assign(Source);
    }
};

// Unrelated to TThing.
class TOther : public TPersistent
{
    Q_OBJECT
};

// Knows how to copy itself into a TThing, which does not know it.
class TSource : public TPersistent
{
    Q_OBJECT

public:
    int Value = 0;

protected:
    // Handles only TThing destinations and passes anything else to the base. For a TOther
    // destination, the "source to other" row expects that to throw "Cannot assign a TSource to a
    // TOther."
    void AssignTo(TPersistent *Dest) const override
    {
        if (auto *thing = qobject_cast<TThing *>(Dest)) {
            // Writes the field directly with no NotifyObservers, so a copy made through this path
            // sends no notice.
            thing->Value = Value;
            return;
        }
        TPersistent::AssignTo(Dest);
    }
};

// One logged ObservedChanged call. The fields mirror its parameters plus the recorder's name;
// sender is a raw address, so it can still be compared after the object is destroyed.
struct Notice
{
    QString observer;
    QObject *sender;
    TObservedOperation operation;
    void *data;
};

// Writes each notice it gets into a shared log, and runs an action once, on
// its first notice.
class Recorder final : public IObserver
{
public:
    // The log is borrowed and not owned; it must outlive every Recorder that writes to it.
    Recorder(QString name, QList<Notice> *log) : m_name(std::move(name)), m_log(log) {}

    // The notice is logged before the action runs, so an observer that detaches or destroys itself
    // still appears in the round that triggered it.
    void ObservedChanged(QObject *Sender, TObservedOperation Operation, void *Data) override
    {
        m_log->append({m_name, Sender, Operation, Data});
        // std::exchange moves the action into a temporary and empties the member before calling
        // it. A second notice therefore never runs it again, and the callable stays alive even if
        // it destroys this Recorder.
        if (onFirstNotice)
            std::exchange(onFirstNotice, {})();
    }

    std::function<void()> onFirstNotice;

private:
    QString m_name;
    QList<Notice> *m_log;
};

// Keeps only the observer names, in order, so a whole round of notices can be compared as one
// list.
QStringList names(const QList<Notice> &log)
{
    QStringList result;
    for (const Notice &n : log)
        result.append(n.observer);
    return result;
}

} // namespace

class tst_Persistent : public QObject
{
    Q_OBJECT

private slots:
    void lastAttachedFirst();
    void attachTwiceIsOnce();
    void reattachMovesToFront();
    void detach();
    void detachDuringNotification_data();
    void detachDuringNotification();
    void freeOnDestruction();
    void detachDuringFree();
    void assign();
    void assignErrors_data();
    void assignErrors();
};

// Notices go to observers newest first: attached A, B, C, heard C, B, A. The data pointer reaches
// each observer unchanged and is nullptr when NotifyObservers is given none.
void tst_Persistent::lastAttachedFirst()
{
    QList<Notice> log;
    Recorder a(QStringLiteral("A"), &log), b(QStringLiteral("B"), &log), c(QStringLiteral("C"), &log);
    TThing thing;
    thing.AttachObserver(&a);
    thing.AttachObserver(&b);
    thing.AttachObserver(&c);

    int payload = 0;
    thing.NotifyObservers(TObservedOperation::ooChange, &payload);
    QCOMPARE(names(log), QStringList({"C", "B", "A"}));
    for (const Notice &n : std::as_const(log)) {
        QCOMPARE(n.sender, &thing);
        QCOMPARE(n.operation, TObservedOperation::ooChange);
        QCOMPARE(n.data, &payload);
    }

    log.clear();
    thing.NotifyObservers(TObservedOperation::ooChange);
    QCOMPARE(names(log), QStringList({"C", "B", "A"}));
    QCOMPARE(log.first().data, nullptr);
}

// Attaching A again neither duplicates it nor moves it forward: the order stays B, A, with B
// attached last and heard first.
void tst_Persistent::attachTwiceIsOnce()
{
    QList<Notice> log;
    Recorder a(QStringLiteral("A"), &log), b(QStringLiteral("B"), &log);
    TThing thing;
    thing.AttachObserver(&a);
    thing.AttachObserver(&b);
    thing.AttachObserver(&a);
    thing.NotifyObservers(TObservedOperation::ooChange);
    QCOMPARE(names(log), QStringList({"B", "A"}));

    // Attached twice, detached once: gone.
    log.clear();
    thing.DetachObserver(&a);
    thing.NotifyObservers(TObservedOperation::ooChange);
    QCOMPARE(names(log), QStringList({"B"}));
}

// After a detach and a fresh attach, A counts as the newest observer and so is heard before B.
void tst_Persistent::reattachMovesToFront()
{
    QList<Notice> log;
    Recorder a(QStringLiteral("A"), &log), b(QStringLiteral("B"), &log);
    TThing thing;
    thing.AttachObserver(&a);
    thing.AttachObserver(&b);
    thing.DetachObserver(&a);
    thing.AttachObserver(&a);
    thing.NotifyObservers(TObservedOperation::ooChange);
    QCOMPARE(names(log), QStringList({"A", "B"}));
}

// Detaching an observer twice, or one that was never attached, does nothing and disturbs the
// others.
void tst_Persistent::detach()
{
    QList<Notice> log;
    Recorder a(QStringLiteral("A"), &log), b(QStringLiteral("B"), &log), c(QStringLiteral("C"), &log);
    Recorder stranger(QStringLiteral("stranger"), &log);
    TThing thing;
    thing.AttachObserver(&a);
    thing.AttachObserver(&b);
    thing.AttachObserver(&c);

    thing.DetachObserver(&b);
    thing.DetachObserver(&b);
    thing.DetachObserver(&stranger);
    thing.NotifyObservers(TObservedOperation::ooChange);
    QCOMPARE(names(log), QStringList({"C", "A"}));

    log.clear();
    thing.DetachObserver(&a);
    thing.DetachObserver(&c);
    thing.NotifyObservers(TObservedOperation::ooChange);
    QVERIFY(log.isEmpty());
}

// A, B and C are attached in this order, so C hears first. On its first
// notice, one of them detaches one (maybe itself), and may destroy it.
void tst_Persistent::detachDuringNotification_data()
{
    QTest::addColumn<int>("actor");
    QTest::addColumn<int>("target");
    QTest::addColumn<bool>("destroy");
    QTest::addColumn<QStringList>("firstRound");
    QTest::addColumn<QStringList>("secondRound");

    // These indices follow observerNames below, so A is 0 and C is 2.
    enum { A, B, C };
    const QStringList all{"C", "B", "A"};
    QTest::newRow("C itself") << int(C) << int(C) << false << all << QStringList{"B", "A"};
    QTest::newRow("B itself") << int(B) << int(B) << false << all << QStringList{"C", "A"};
    QTest::newRow("A itself") << int(A) << int(A) << false << all << QStringList{"C", "B"};
    // C hears first and removes B before B's turn, so B is skipped even in the round that is
    // already running.
    QTest::newRow("C detaches B") << int(C) << int(B) << false << QStringList{"C", "A"} << QStringList{"C", "A"};
    QTest::newRow("C detaches A") << int(C) << int(A) << false << QStringList{"C", "B"} << QStringList{"C", "B"};
    // A acts last, after C has already heard, so the removal shows only in the second round.
    QTest::newRow("A detaches C") << int(A) << int(C) << false << all << QStringList{"B", "A"};
    QTest::newRow("C destroys itself") << int(C) << int(C) << true << all << QStringList{"B", "A"};
    QTest::newRow("B destroys itself") << int(B) << int(B) << true << all << QStringList{"C", "A"};
    // A is detached and destroyed before its turn; the round must not call it, or it would reach a
    // dead object.
    QTest::newRow("C destroys A") << int(C) << int(A) << true << QStringList{"C", "B"} << QStringList{"C", "B"};
    QTest::newRow("C destroys B") << int(C) << int(B) << true << QStringList{"C", "A"} << QStringList{"C", "A"};
}

void tst_Persistent::detachDuringNotification()
{
    QFETCH(int, actor);
    QFETCH(int, target);
    QFETCH(bool, destroy);
    QFETCH(QStringList, firstRound);
    QFETCH(QStringList, secondRound);

    QList<Notice> log;
    // The unique_ptrs let a row destroy an observer in the middle of NotifyObservers, while the
    // others stay owned here.
    std::array<std::unique_ptr<Recorder>, 3> observers;
    TThing thing;
    const char *observerNames[] = {"A", "B", "C"};
    for (int i = 0; i < 3; ++i) {
        observers[i] = std::make_unique<Recorder>(QString::fromLatin1(observerNames[i]), &log);
        thing.AttachObserver(observers[i].get());
    }
    // Runs inside the first NotifyObservers; it captures by reference, so reset() really frees the
    // target while the notice is going on.
    observers[actor]->onFirstNotice = [&] {
        thing.DetachObserver(observers[target].get());
        if (destroy)
            observers[target].reset();
    };

    thing.NotifyObservers(TObservedOperation::ooChange);
    QCOMPARE(names(log), firstRound);
    // Checks that a destroying row did free its target, so the second round runs without it.
    QCOMPARE(observers[target] == nullptr, destroy);

    log.clear();
    thing.NotifyObservers(TObservedOperation::ooChange);
    QCOMPARE(names(log), secondRound);
}

// Destroying the object sends ooFree to observers still attached, newest first; B, detached
// beforehand, hears nothing.
void tst_Persistent::freeOnDestruction()
{
    QList<Notice> log;
    Recorder a(QStringLiteral("A"), &log), b(QStringLiteral("B"), &log), c(QStringLiteral("C"), &log);
    auto thing = std::make_unique<TThing>();
    QObject *const sender = thing.get();
    thing->AttachObserver(&a);
    thing->AttachObserver(&b);
    thing->AttachObserver(&c);
    thing->DetachObserver(&b);

    thing.reset();
    QCOMPARE(names(log), QStringList({"C", "A"}));
    for (const Notice &n : std::as_const(log)) {
        // The object is gone: compare addresses only.
        QVERIFY(n.sender == sender);
        QCOMPARE(n.operation, TObservedOperation::ooFree);
    }
}

// Observers usually detach when they hear ooFree; the others still hear it.
void tst_Persistent::detachDuringFree()
{
    QList<Notice> log;
    Recorder a(QStringLiteral("A"), &log), b(QStringLiteral("B"), &log), c(QStringLiteral("C"), &log);
    auto thing = std::make_unique<TThing>();
    TThing *const raw = thing.get();
    // Each recorder detaches itself on its first notice, the ooFree, yet all three must still be
    // told, in newest-first order.
    for (Recorder *r : {&a, &b, &c}) {
        thing->AttachObserver(r);
        r->onFirstNotice = [r, raw] { raw->DetachObserver(r); };
    }

    thing.reset();
    QCOMPARE(names(log), QStringList({"C", "B", "A"}));
}

void tst_Persistent::assign()
{
    QList<Notice> log;
    Recorder a(QStringLiteral("A"), &log);
    TThing thing;
    thing.AttachObserver(&a);

    TThing other;
    other.Value = 7;
    thing.Assign(&other);
    QCOMPARE(thing.Value, 7);
    QCOMPARE(names(log), QStringList({"A"}));

    // A source that knows the destination copies itself into it.
    TSource source;
    source.Value = 9;
    // TThing's own cast fails for a TSource, so the copy can only come through TSource::AssignTo
    // via the base Assign.
    thing.Assign(&source);
    QCOMPARE(thing.Value, 9);
}

// destination class, source class ("" for none), message
void tst_Persistent::assignErrors_data()
{
    QTest::addColumn<QString>("destination");
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("message");

    // An empty source column means a null source, which the message names as Nil.
    QTest::newRow("nil to base") << "TPersistent" << "" << "Cannot assign a Nil to a TPersistent.";
    QTest::newRow("nil to thing") << "TThing" << "" << "Cannot assign a Nil to a TThing.";
    QTest::newRow("other to thing") << "TThing" << "TOther" << "Cannot assign a TOther to a TThing.";
    QTest::newRow("thing to other") << "TOther" << "TThing" << "Cannot assign a TThing to a TOther.";
    QTest::newRow("base to thing") << "TThing" << "TPersistent" << "Cannot assign a TPersistent to a TThing.";
    QTest::newRow("source to other") << "TOther" << "TSource" << "Cannot assign a TSource to a TOther.";
    QTest::newRow("thing to source") << "TSource" << "TThing" << "Cannot assign a TThing to a TSource.";
}

void tst_Persistent::assignErrors()
{
    QFETCH(QString, destination);
    QFETCH(QString, source);
    QFETCH(QString, message);

    // A TThing starts with Value 5 so a partial copy would show. An unknown name, the empty one
    // included, gives nullptr, which serves as the null source.
    const auto create = [](const QString &name) -> std::unique_ptr<TPersistent> {
        if (name == u"TThing") {
            auto thing = std::make_unique<TThing>();
            thing->Value = 5;
            return thing;
        }
        if (name == u"TOther")
            return std::make_unique<TOther>();
        if (name == u"TSource")
            return std::make_unique<TSource>();
        if (name == u"TPersistent")
            return std::make_unique<TPersistent>();
        return nullptr;
    };
    QList<Notice> log;
    Recorder a(QStringLiteral("A"), &log);
    const std::unique_ptr<TPersistent> dest = create(destination);
    const std::unique_ptr<TPersistent> src = create(source);
    QVERIFY(dest);
    QCOMPARE(src == nullptr, source.isEmpty());
    dest->AttachObserver(&a);
    // An assignment that throws nothing fails the row through QFAIL.
    try {
        dest->Assign(src.get());
        QFAIL("assigned");
    } catch (const EConvertError &e) {
        QCOMPARE(e.Message(), message);
        // what() must carry the same text as Message(), read back as UTF-8.
        QCOMPARE(QString::fromUtf8(e.what()), message);
    }
    // Nothing changed, nobody was told.
    if (auto *thing = qobject_cast<TThing *>(dest.get()))
        QCOMPARE(thing->Value, 5);
    // A failed assignment must not notify the attached observer.
    QVERIFY(log.isEmpty());
}

QTEST_MAIN(tst_Persistent)
#include "tst_persistent.moc"
