// Handlers of a change notice may edit what sent it: OnChange handlers that
// add, delete and assign colour nodes while LoadColorScheme, Add, Insert or a
// node's Assign is still running. Each operation either holds nothing across
// its notices or makes them at its end; Add and Insert return the new item
// only while it is alive. A seeded random sequence of such edits runs under
// the sanitizers; a failure names its seed and step.

#include "controls/LedMeter.h"
#include "core/Collection.h"
#include "tests/TestLedMeter.h"

#include <QPointer>
#include <QRandomGenerator>
#include <QtTest>

#include <cstdio>
#include <cstring>
#include <functional>
#include <limits>

#if defined(__SANITIZE_ADDRESS__)
#include <dlfcn.h>
#include <link.h>
#endif

namespace {

// ---------------------------------------------------------------- where the fuzz is

// The seed and step of the running fuzz sequence, written where a sanitizer's
// report ends the process.
char g_fuzzPosition[128] = "";

[[maybe_unused]] void printFuzzPosition()
{
    if (g_fuzzPosition[0])
        std::fprintf(stderr, "\n*** colour node fuzz: %s\n", g_fuzzPosition);
}

#if defined(__SANITIZE_ADDRESS__)
// Each sanitizer run-time library (AddressSanitizer, UndefinedBehavior-
// Sanitizer) keeps its own death callback: set it in every one loaded.
void installDeathCallbacks()
{
    dl_iterate_phdr(
        [](dl_phdr_info *info, size_t, void *) -> int {
            if (!info->dlpi_name || !std::strstr(info->dlpi_name, "san.so"))
                return 0;
            if (void *lib = dlopen(info->dlpi_name, RTLD_LAZY | RTLD_NOLOAD)) {
                using SetCallback = void (*)(void (*)());
                if (auto set = reinterpret_cast<SetCallback>(dlsym(lib, "__sanitizer_set_death_callback")))
                    set(printFuzzPosition);
                dlclose(lib);
            }
            return 0;
        },
        nullptr);
}
#else
void installDeathCallbacks()
{}
#endif

// ---------------------------------------------------------------- a plain collection

class TNumberItem : public TCollectionItem
{
    Q_OBJECT

public:
    explicit TNumberItem(TCollection *c) : TCollectionItem(c) {}
};

// A collection whose Update runs a handler, as an owner's change event would.
class THandledCollection : public TCollection
{
    Q_OBJECT

public:
    THandledCollection() : TCollection(TCollection::ItemClassOf<TNumberItem>()) {}
    std::function<void(THandledCollection *)> handler;

protected:
    void Update(TCollectionItem *) override
    {
        if (handler)
            handler(this);
    }
};

// ---------------------------------------------------------------- helpers

// The nodes of a meter as (level, on, off) triples.
struct NodeValues
{
    float level;
    TGraphicsColor on;
    TGraphicsColor off;
    friend bool operator==(const NodeValues &, const NodeValues &) = default;
};

QList<NodeValues> nodeValues(const TColorNodeCollection *nodes)
{
    QList<NodeValues> values;
    for (int i = 0; i < nodes->Count(); ++i) {
        const TColorNode *n = nodes->Items(i);
        values.append({n->Level(), n->OnColor(), n->OffColor()});
    }
    return values;
}

bool sameBits(float a, float b)
{
    return std::memcmp(&a, &b, sizeof a) == 0;
}

} // namespace

QT_BEGIN_NAMESPACE
namespace QTest {
template<>
char *toString(const NodeValues &v)
{
    return qstrdup(QStringLiteral("(%1, %2, %3)")
                       .arg(double(v.level))
                       .arg(v.on, 6, 16, QLatin1Char('0'))
                       .arg(v.off, 6, 16, QLatin1Char('0'))
                       .toLatin1()
                       .constData());
}
} // namespace QTest
QT_END_NAMESPACE

class tst_ColorNodeHandlers : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { installDeathCallbacks(); }

    void insertReturnsNullWhenTheHandlerFreedTheItem();
    void insertReturnsTheItemWhenItSurvives();
    void loadColorSchemeWhileAHandlerTrimsTheNodes();
    void assignWhileAHandlerDeletesANode_data();
    void assignWhileAHandlerDeletesANode();
    void addWhileAHandlerCapsTheNodes();
    void addWhileAHandlerDeletesAnotherNode();
    void collectionAssignWhileAHandlerEdits();
    void handlersEditingAtRandom_data();
    void handlersEditingAtRandom();
};

void tst_ColorNodeHandlers::insertReturnsNullWhenTheHandlerFreedTheItem()
{
    THandledCollection c;
    c.Add();
    c.Add();
    // A handler that keeps at most two items frees every new one.
    c.handler = [](THandledCollection *self) {
        while (self->Count() > 2)
            self->Delete(self->Count() - 1);
    };
    QVERIFY(!c.Add());
    QVERIFY(!c.Insert(5));
    QCOMPARE(c.Count(), 2);
    // One that frees the first item frees the new one when it was inserted there.
    c.handler = [](THandledCollection *self) {
        if (self->Count() > 2)
            self->Delete(0);
    };
    QVERIFY(!c.Insert(0));
    QCOMPARE(c.Count(), 2);
}

void tst_ColorNodeHandlers::insertReturnsTheItemWhenItSurvives()
{
    THandledCollection c;
    c.Add();
    c.Add();
    c.handler = [](THandledCollection *self) {
        if (self->Count() > 2)
            self->Delete(0);
    };
    TCollectionItem *item = c.Insert(2);
    QVERIFY(item);
    QCOMPARE(c.Count(), 2);
    QCOMPARE(item->Collection(), &c);
    QCOMPARE(c.Items(item->Index()), item);
    QCOMPARE(item->Index(), 1); // moved down by the deletion of the first item
}

void tst_ColorNodeHandlers::loadColorSchemeWhileAHandlerTrimsTheNodes()
{
    TLedMeter m; // three nodes
    connect(&m, &TLedMeter::OnChange, [](TLedMeter *s) {
        auto *c = s->ColorNodes();
        while (c->Count() > 2)
            c->Delete(c->Count() - 1);
    });
    m.LoadColorScheme(2);
    // The handler freed every node after the second as soon as it was added;
    // the first two were set in full.
    const QList<NodeValues> expected{{1.0f / 6.0f, 0xFF00FF, 0x330033}, {1.0f / 3.0f, 0xFFFF00, 0x333300}};
    QCOMPARE(nodeValues(m.ColorNodes()), expected);
    QCOMPARE(m.MaxLevel(), 1.0f / 3.0f);
}

void tst_ColorNodeHandlers::assignWhileAHandlerDeletesANode_data()
{
    QTest::addColumn<int>("victim");
    QTest::addColumn<QList<NodeValues>>("expected");
    const NodeValues sound0{0.5f, 0x91FF96, 0x1E3019};
    const NodeValues sound2{1.0f, 0x0000FF, 0x000040};
    // Node 1 takes node 0's values. The source goes at the first notice: the
    // destination still receives all three values.
    QTest::newRow("the source") << 0 << QList<NodeValues>{sound0, sound2};
    // The destination goes at the first notice: nothing more is written.
    QTest::newRow("the destination") << 1 << QList<NodeValues>{sound0, sound2};
    // Another node goes: the copy completes.
    QTest::newRow("another node") << 2 << QList<NodeValues>{sound0, sound0};
}

void tst_ColorNodeHandlers::assignWhileAHandlerDeletesANode()
{
    QFETCH(int, victim);
    QFETCH(QList<NodeValues>, expected);
    TLedMeter m; // the Sound nodes
    auto *c = m.ColorNodes();
    bool armed = true;
    int changes = 0;
    connect(&m, &TLedMeter::OnChange, [&](TLedMeter *) {
        ++changes;
        if (armed) {
            armed = false;
            c->Delete(victim);
        }
    });
    c->Items(1)->Assign(c->Items(0));
    QCOMPARE(nodeValues(c), expected);
    QVERIFY(changes >= 2); // the first setter's notice, the deletion's, and the setters after it
}

void tst_ColorNodeHandlers::addWhileAHandlerCapsTheNodes()
{
    TLedMeter m;
    auto *c = m.ColorNodes();
    connect(&m, &TLedMeter::OnChange, [](TLedMeter *s) {
        auto *nodes = s->ColorNodes();
        while (nodes->Count() > 3)
            nodes->Delete(nodes->Count() - 1);
    });
    TColorNode *node = c->Add();
    QVERIFY(!node); // the handler freed it before Add returned
    if (node)
        node->SetLevel(2.0f);
    QCOMPARE(c->Count(), 3);
    QCOMPARE(m.MaxLevel(), 1.0f);
}

void tst_ColorNodeHandlers::addWhileAHandlerDeletesAnotherNode()
{
    TLedMeter m;
    auto *c = m.ColorNodes();
    connect(&m, &TLedMeter::OnChange, [](TLedMeter *s) {
        auto *nodes = s->ColorNodes();
        if (nodes->Count() > 3)
            nodes->Delete(0);
    });
    TColorNode *node = c->Add();
    QVERIFY(node);
    QCOMPARE(c->Count(), 3);
    QCOMPARE(c->Items(2), node);
    node->SetLevel(2.0f);
    QCOMPARE(m.MaxLevel(), 2.0f);
}

void tst_ColorNodeHandlers::collectionAssignWhileAHandlerEdits()
{
    TLedMeter source;
    source.LoadColorScheme(2);
    TLedMeter m;
    int changes = 0;
    // Copying the source's nodes makes one notice, at the end; the handler
    // then trims the copy and edits the source.
    connect(&m, &TLedMeter::OnChange, [&](TLedMeter *s) {
        ++changes;
        auto *nodes = s->ColorNodes();
        while (nodes->Count() > 4)
            nodes->Delete(0);
        source.ColorNodes()->Clear();
    });
    m.SetColorNodes(source.ColorNodes());
    QCOMPARE(m.ColorNodes()->Count(), 4);
    QCOMPARE(m.ColorNodes()->Items(0)->Level(), 0.5f);
    QCOMPARE(source.ColorNodes()->Count(), 0);
    QCOMPARE(changes, 3); // the copy, and one for each of the two deletions
}

// ---------------------------------------------------------------- random handlers

namespace {

// A meter whose OnChange handlers edit its nodes at random, and a second
// meter as a source of whole collections. One step is one random edit from
// outside; every notice it makes may run a few more edits, nested up to
// kMaxDepth deep.
class Fuzz
{
public:
    static constexpr int kMaxDepth = 3;
    static constexpr int kMaxNodes = 24;

    explicit Fuzz(quint32 seed) : m_rng(seed)
    {
        m_source.LoadColorScheme(2);
        QObject::connect(&m_meter, &TLedMeter::OnChange, [this](TLedMeter *sender) { onChange(sender); });
    }

    TLedMeter &meter() { return m_meter; }
    int notices() const { return m_notices; }

    void edit()
    {
        TColorNodeCollection *c = m_meter.ColorNodes();
        switch (m_rng.bounded(14)) {
        case 0:
        case 1:
            if (c->Count() < kMaxNodes) {
                if (TColorNode *node = c->Add()) {
                    check(node->Collection() == c && c->Items(node->Index()) == node, "Add returned a stray node");
                    node->SetLevel(level());
                }
            }
            break;
        case 2:
            if (c->Count() < kMaxNodes) {
                auto *node = static_cast<TColorNode *>(c->Insert(m_rng.bounded(-1, c->Count() + 2)));
                if (node) {
                    check(node->Collection() == c && c->Items(node->Index()) == node, "Insert returned a stray node");
                    node->SetOnColor(m_rng.generate() & 0xFFFFFF);
                }
            }
            break;
        case 3:
        case 4:
            c->Delete(m_rng.bounded(-1, c->Count() + 1));
            break;
        case 5:
            if (m_rng.bounded(4) == 0)
                c->Clear();
            break;
        case 6:
        case 7: {
            TColorNode *dest = c->Items(m_rng.bounded(c->Count() + 1));
            TColorNode *source = c->Items(m_rng.bounded(c->Count() + 1));
            if (dest && source)
                dest->Assign(source);
            break;
        }
        case 8:
            // A caller that keeps a node across a change holds it guarded,
            // as the handlers may free it.
            if (QPointer<TColorNode> node = c->Items(m_rng.bounded(c->Count() + 1))) {
                node->SetLevel(level());
                if (node && m_rng.bounded(2))
                    node->SetOffColor(m_rng.generate() & 0xFFFFFF);
            }
            break;
        case 9:
            m_meter.LoadColorScheme(m_rng.bounded(-1, 4));
            break;
        case 10:
            m_meter.SetColorNodes(m_source.ColorNodes());
            break;
        case 11:
            // A batch: its edits report once, at its end.
            c->BeginUpdate();
            for (int i = m_rng.bounded(1, 4); i > 0; --i) {
                if (m_rng.bounded(2) && c->Count() < kMaxNodes) {
                    if (TColorNode *node = c->Add())
                        node->SetLevel(level());
                } else {
                    c->Delete(m_rng.bounded(c->Count() + 1));
                }
            }
            c->EndUpdate();
            break;
        case 12:
            m_meter.SetLevels(m_rng.bounded(m_meter.BarCount()), level());
            break;
        default:
            m_meter.SetBarCount(m_rng.bounded(1, 5));
            break;
        }
    }

    /// Checks the meter's invariants; failure() names the first that fails.
    void checkInvariants()
    {
        TColorNodeCollection *c = m_meter.ColorNodes();
        for (int i = 0; i < c->Count(); ++i) {
            TColorNode *node = c->Items(i);
            check(node && node->Collection() == c && node->Index() == i, "a node is not where its list says");
        }
        const float top = c->Count() ? c->Items(c->Count() - 1)->Level() : 0.0f;
        check(sameBits(m_meter.MaxLevel(), top), "MaxLevel is not the last node's level");
        m_meter.updateLayout();
        for (int index : m_meter.segmentNodes())
            check(index >= 0 && index < std::max(c->Count(), 1), "the colour table names a missing node");
        check(c->UpdateCount() == 0, "an update was left open");
    }

    /// The first failure seen, or an empty text.
    QString failure() const { return m_failure; }

private:
    void onChange(TLedMeter *sender)
    {
        ++m_notices;
        if (sender != &m_meter)
            check(false, "OnChange from another sender");
        if (m_depth >= kMaxDepth || m_rng.bounded(3) != 0)
            return;
        ++m_depth;
        edit();
        --m_depth;
    }

    float level() { return float(m_rng.bounded(2.5) - 0.5); }

    void check(bool ok, const char *what)
    {
        if (!ok && m_failure.isEmpty())
            m_failure = QString::fromLatin1(what);
    }

    QRandomGenerator m_rng;
    TestLedMeter m_meter;
    TLedMeter m_source;
    int m_depth = 0;
    int m_notices = 0;
    QString m_failure;
};

} // namespace

void tst_ColorNodeHandlers::handlersEditingAtRandom_data()
{
    QTest::addColumn<quint32>("seed");
    // COLORNODE_FUZZ_SEED replays one sequence.
    bool ok = false;
    const quint32 replay = qEnvironmentVariable("COLORNODE_FUZZ_SEED").toUInt(&ok);
    if (ok) {
        QTest::addRow("seed %u", replay) << replay;
        return;
    }
    for (quint32 seed : {1u, 2u, 3u, 5u, 8u, 13u, 21u, 34u, 4096u, 20240611u})
        QTest::addRow("seed %u", seed) << seed;
}

void tst_ColorNodeHandlers::handlersEditingAtRandom()
{
    QFETCH(quint32, seed);
    constexpr int kSteps = 1500;
    Fuzz fuzz(seed);
    for (int step = 0; step < kSteps; ++step) {
        std::snprintf(g_fuzzPosition, sizeof g_fuzzPosition, "seed %u, step %d (replay: COLORNODE_FUZZ_SEED=%u)", seed,
                      step, seed);
        fuzz.edit();
        fuzz.checkInvariants();
        QVERIFY2(fuzz.failure().isEmpty(),
                 qPrintable(QStringLiteral("%1 at %2").arg(fuzz.failure(), QString::fromLatin1(g_fuzzPosition))));
    }
    g_fuzzPosition[0] = '\0';
    QVERIFY(fuzz.notices() > kSteps); // the handlers did run, and edited
}

QTEST_MAIN(tst_ColorNodeHandlers)
#include "tst_colornodehandlers.moc"
