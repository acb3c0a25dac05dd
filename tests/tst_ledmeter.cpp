// The LED meter control: properties and their rules,
// colour nodes and schemes, the node lookup, the layout figures, segment
// geometry, the lighting rules in both styles and orientations, drawing,
// and LevelAt.

#include "controls/LedMeter.h"
#include "tests/TestLedMeter.h"

#include <QSignalSpy>
#include <QVBoxLayout>
#include <QtTest>
#include <cmath>
#include <limits>

namespace {

using TSegmentRect = TLedMeterGeometry::TSegmentRect;

// A float NaN compares unequal to itself, so setting it twice counts as two changes.
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
// render fills the image with this colour first, so a pixel that still has it was not painted by
// the meter.
const QRgb kParent = qRgb(255, 0, 255); // what the "parent" shows through gaps

// Turns a TGraphicsColor into the opaque QRgb that pixel() returns on the rendered RGB32 image, so
// expected colours compare directly.
QRgb rgb(TGraphicsColor c)
{
    return DisplayControls::ColorToOpaquePixel(c);
}

// Items of a class other than TColorNode, in a collection of their own.
class TForeignItem : public TCollectionItem
{
    Q_OBJECT

public:
    using TCollectionItem::TCollectionItem;
};

// Its item class is TForeignItem, so Assign between it and a TColorNodeCollection, or between
// their items, crosses item classes.
class TForeignItems : public TCollection
{
    Q_OBJECT

public:
    TForeignItems() : TCollection(TCollection::ItemClassOf<TForeignItem>()) {}
};

// The meter painted on a magenta surface, without any background of its own.
QImage render(TLedMeter &meter)
{
    // expandedTo keeps a 0 by 0 meter from giving a null image, and RGB32 makes every pixel
    // opaque.
    QImage image(meter.size().expandedTo(QSize(1, 1)), QImage::Format_RGB32);
    image.fill(kParent);
    // An empty source region renders the whole widget, and empty render flags leave out the window
    // background, so only what the meter paints lands on the magenta.
    meter.render(&image, QPoint(), QRegion(), QWidget::RenderFlags());
    return image;
}

QPoint centre(const TSegmentRect &r)
{
    // Right and Bottom are exclusive, so the middle pixel is at (Left + Right - 1) / 2. The bottom
    // segment of a new meter, {0, 92, 20, 100}, gives (9, 95).
    return QPoint(int((r.Left + r.Right - 1) / 2), int((r.Top + r.Bottom - 1) / 2));
}

// The segments of a bar that the meter draws bright.
QList<int> litSegments(const TLedMeter &meter, int bar)
{
    // A fresh geometry of the current size, so the result does not depend on the meter's cached
    // layout being up to date.
    const TLedMeterGeometry geometry(meter.size(), meter);
    QList<int> lit;
    // A disabled meter lights nothing, so the list is then empty.
    for (int k = 0; k < geometry.SegmentCount(); ++k)
        if (meter.isEnabled() && geometry.IsLit(k, meter.Levels(bar)))
            lit.append(k);
    return lit;
}

// SegmentSize, SegmentPitch, SegmentCount, BarWidth, BarPitch, Offset,
// BarsExtent, SegmentsExtent, CenterSegment
QList<qint64> figuresOf(const TLedMeterGeometry &g)
{
    return {g.SegmentSize(), g.SegmentPitch(), g.SegmentCount(),   g.BarWidth(),     g.BarPitch(),
            g.Offset(),      g.BarsExtent(),   g.SegmentsExtent(), g.CenterSegment()};
}

QList<int> nodeIndices(const TestLedMeter &meter)
{
    // One node index per segment, as the last layout chose them.
    return QList<int>(meter.segmentNodes().begin(), meter.segmentNodes().end());
}

// A meter of the given size, orientation and style (the orientation is set
// first, so that its swap of width and height is overridden).
std::unique_ptr<TestLedMeter> makeMeter(int width, int height, TOrientation orientation = TLedMeter::loVertical,
                                        TStyle style = TLedMeter::lsNormal)
{
    // The resize comes after SetOrientation because changing the orientation swaps the width and
    // height of the current size.
    auto meter = std::make_unique<TestLedMeter>();
    meter->SetOrientation(orientation);
    meter->SetStyle(style);
    meter->resize(width, height);
    return meter;
}

} // namespace

class tst_LedMeter : public QObject
{
    Q_OBJECT

private slots:
    void defaults();
    void colorNode();
    void colorNodeAssign();
    void nodeChangesReachTheMeter();
    void destructionFiresNothing();
    void schemes_data();
    void schemes();
    void unknownSchemeLeavesNoNodes();
    void colorNodesProperty();
    void maxLevelAndRange();
    void barCount();
    void segmentSizeAndGap();
    void orientationSwapsSize();
    void unchangedValuesFireNothing_data();
    void unchangedValuesFireNothing();
    void changedMarksStaleBeforeFiring();
    void levelsAreNotValidated();
    void resizeAndEnabled();

    void nodeLookup_data();
    void nodeLookup();
    void layoutNodeIndex_data();
    void layoutNodeIndex();
    void layout_data();
    void layout();
    void segmentGeometry();

    void lighting_data();
    void lighting();
    void disabledMeterIsDark();
    void drawsOnlySegments();
    void emptyNodesDrawNothing();
    void bidirectionalDrawOrder();
    void partialPaints_data();
    void partialPaints();

    void levelAt_data();
    void levelAt();
    void levelAtUpdatesTheLayout();
};

void tst_LedMeter::defaults()
{
    TestLedMeter meter;
    QCOMPARE(meter.size(), QSize(20, 100));
    QCOMPARE(meter.BarCount(), 1);
    QCOMPARE(meter.Level(), 0.0f);
    QCOMPARE(meter.MinLevel(), 0.0f);
    QCOMPARE(meter.SegmentSize(), 8);
    QCOMPARE(meter.GapSize(), 2);
    QCOMPARE(meter.Orientation(), TLedMeter::loVertical);
    QCOMPARE(meter.Style(), TLedMeter::lsNormal);
    QCOMPARE(meter.AutoZero(), false);
    QVERIFY(!meter.AutoZeroTimerObject());
    QCOMPARE(meter.AutoZeroInterval(), 50);
    QCOMPARE(meter.ColorNodes()->Count(), 3);
    QCOMPARE(meter.MaxLevel(), 1.0f);
    QCOMPARE(meter.LevelRange(), 1.0f);
    // A new meter's layout is stale until something brings it up to date.
    QVERIFY(meter.layoutStale());
    QVERIFY(!meter.parentWidget());
    // The declared properties, for the form storage of a host program.
    QCOMPARE(meter.property("BarCount").toInt(), 1);
    QCOMPARE(meter.property("Orientation").value<TOrientation>(), TLedMeter::loVertical);
    QCOMPARE(meter.property("MaxLevel").toFloat(), 1.0f);
    // setProperty returns true for a declared property, here an enum passed through
    // QVariant::fromValue.
    QVERIFY(meter.setProperty("Style", QVariant::fromValue(TLedMeter::lsBiDirectional)));
    QCOMPARE(meter.Style(), TLedMeter::lsBiDirectional);
    QVERIFY(meter.setProperty("GapSize", 3));
    QCOMPARE(meter.GapSize(), 3);
}

void tst_LedMeter::colorNode()
{
    // A collection without a meter, so its changes notify no meter.
    TColorNodeCollection nodes(nullptr);
    TColorNode *a = nodes.Add();
    // A new node starts at level 1, with the same two colours as the single node of scheme 0.
    QCOMPARE(a->OnColor(), TGraphicsColor(0x91FF96));
    QCOMPARE(a->OffColor(), TGraphicsColor(0x1E3019));
    QCOMPARE(a->Level(), 1.0f);
    nodes.Add();
    TColorNode *c = nodes.Add();
    // Display names count from 1 by position.
    QCOMPARE(c->DisplayName(), QStringLiteral("Level 3"));
    QCOMPARE(a->DisplayName(), QStringLiteral("Level 1"));
    QCOMPARE(nodes.Items(2), c);
    // An index past the end gives null.
    QVERIFY(!nodes.Items(3));
}

void tst_LedMeter::colorNodeAssign()
{
    TColorNodeCollection nodes(nullptr);
    TColorNode *a = nodes.Add();
    TColorNode *b = nodes.Add();
    a->SetOnColor(0x0000FF);
    a->SetOffColor(0x000040);
    a->SetLevel(0.25f);
    // Assign copies the level and both colours and returns true.
    QVERIFY(b->Assign(a));
    QCOMPARE(b->OnColor(), TGraphicsColor(0x0000FF));
    QCOMPARE(b->OffColor(), TGraphicsColor(0x000040));
    QCOMPARE(b->Level(), 0.25f);

    // Items of another class are refused, and so are collections of them.
    TForeignItems foreign;
    foreign.Add();
    b->SetLevel(0.5f);
    // Assign from an item of another class returns false and leaves every value of the node as it
    // was.
    QVERIFY(!b->Assign(foreign.Items(0)));
    QCOMPARE(b->Level(), 0.5f);
    QCOMPARE(b->OnColor(), TGraphicsColor(0x0000FF));
    // The collection refuses as well, keeping its count and its node objects.
    QVERIFY(!nodes.Assign(&foreign));
    QCOMPARE(nodes.Count(), 2);
    QCOMPARE(nodes.Items(1), b);
}

void tst_LedMeter::nodeChangesReachTheMeter()
{
    TestLedMeter meter;
    QSignalSpy changes(&meter, &TLedMeter::OnChange);
    TColorNode *node = meter.ColorNodes()->Items(1);
    // The layout is brought up to date first, so the stale check after the unchanged sets means
    // something.
    meter.updateLayout();
    node->SetLevel(0.75f); // its current value
    node->SetOnColor(node->OnColor());
    node->SetOffColor(node->OffColor());
    // Setting a value equal to the current one fires no OnChange and keeps the layout fresh.
    QCOMPARE(changes.count(), 0);
    QVERIFY(!meter.layoutStale());

    // Each changed value fires one OnChange with the meter as its argument. A changed level also
    // marks the layout stale, since the layout chooses each segment's node by level.
    node->SetLevel(0.7f);
    QCOMPARE(changes.count(), 1);
    QCOMPARE(changes.first().first().value<TLedMeter *>(), &meter);
    QVERIFY(meter.layoutStale());
    node->SetOnColor(0x123456);
    node->SetOffColor(0x654321);
    QCOMPARE(changes.count(), 3);
    node->SetLevel(kNaN);
    node->SetLevel(kNaN); // a NaN always differs
    QCOMPARE(changes.count(), 5);

    // Adding, deleting and clearing nodes each fire one notice.
    meter.ColorNodes()->Add();
    QCOMPARE(changes.count(), 6);
    meter.ColorNodes()->Delete(0);
    QCOMPARE(changes.count(), 7);
    meter.ColorNodes()->Clear();
    QCOMPARE(changes.count(), 8);
}

void tst_LedMeter::destructionFiresNothing()
{
    // The nodes go with the meter without a change notice.
    auto *meter = new TLedMeter;
    // With AutoZero on, the meter also has its timer object; deleting still fires nothing.
    meter->SetAutoZero(true);
    int changes = 0;
    connect(meter, &TLedMeter::OnChange, this, [&changes] { ++changes; });
    delete meter;
    QCOMPARE(changes, 0);
}

void tst_LedMeter::schemes_data()
{
    QTest::addColumn<int>("scheme");
    QTest::addColumn<QList<float>>("levels");
    QTest::addColumn<QList<uint>>("onColors");
    QTest::addColumn<QList<uint>>("offColors");
    QTest::newRow("0 Simple") << 0 << QList<float>{1.0f} << QList<uint>{0x91FF96} << QList<uint>{0x1E3019};
    QTest::newRow("1 Sound") << 1 << QList<float>{0.5f, 0.75f, 1.0f} << QList<uint>{0x91FF96, 0x0FE4F0, 0x0000FF}
                             << QList<uint>{0x1E3019, 0x002040, 0x000040};
    QTest::newRow("2 Rainbow") << 2 << QList<float>{1.0f / 6.0f, 1.0f / 3.0f, 0.5f, 2.0f / 3.0f, 5.0f / 6.0f, 1.0f}
                               << QList<uint>{0xFF00FF, 0xFFFF00, 0x99FF99, 0x99FFFF, 0x3399FF, 0x0000FF}
                               << QList<uint>{0x330033, 0x333300, 0x003300, 0x003333, 0x00264D, 0x00004D};
}

void tst_LedMeter::schemes()
{
    QFETCH(int, scheme);
    QFETCH(QList<float>, levels);
    QFETCH(QList<uint>, onColors);
    QFETCH(QList<uint>, offColors);
    TLedMeter meter;
    // Scheme 1 is preceded by scheme 2 and the others by scheme 1, so the counted load always
    // replaces the nodes of a different scheme.
    meter.LoadColorScheme(scheme == 1 ? 2 : 1); // something else first
    QSignalSpy changes(&meter, &TLedMeter::OnChange);
    meter.LoadColorScheme(scheme);
    TColorNodeCollection *nodes = meter.ColorNodes();
    QCOMPARE(nodes->Count(), levels.size());
    for (int i = 0; i < nodes->Count(); ++i) {
        QCOMPARE(nodes->Items(i)->Level(), levels[i]);
        QCOMPARE(nodes->Items(i)->OnColor(), onColors[i]);
        QCOMPARE(nodes->Items(i)->OffColor(), offColors[i]);
    }
    QCOMPARE(meter.MaxLevel(), 1.0f);
    // Clear, then per node: append, level, bright colour, dark colour (the
    // colours of a new node are the Simple ones, which change nothing).
    int expected = 1;
    for (int i = 0; i < levels.size(); ++i)
        expected += 1 + (levels[i] != 1.0f) + (onColors[i] != 0x91FF96) + (offColors[i] != 0x1E3019);
    QCOMPARE(changes.count(), expected);
}

void tst_LedMeter::unknownSchemeLeavesNoNodes()
{
    // Numbers other than 0, 1 and 2 clear the nodes and add none, so MaxLevel falls to 0.
    for (int scheme : {-1, 3, 5, 1000}) {
        TLedMeter meter;
        meter.LoadColorScheme(scheme);
        QCOMPARE(meter.ColorNodes()->Count(), 0);
        QCOMPARE(meter.MaxLevel(), 0.0f);
    }
}

void tst_LedMeter::colorNodesProperty()
{
    TLedMeter source;
    source.LoadColorScheme(2);
    TLedMeter meter;
    QSignalSpy changes(&meter, &TLedMeter::OnChange);
    // The source's nodes are copied into the meter's own collection, so the two pointers differ,
    // and the whole copy fires a single OnChange.
    meter.SetColorNodes(source.ColorNodes());
    QCOMPARE(changes.count(), 1); // one update for the whole assignment
    QCOMPARE(meter.ColorNodes()->Count(), 6);
    QCOMPARE(meter.ColorNodes()->Items(4)->OnColor(), TGraphicsColor(0x3399FF));
    QVERIFY(meter.ColorNodes() != source.ColorNodes());
    // A null collection, whether through the setter or the property, leaves the nodes as they are.
    meter.SetColorNodes(nullptr);
    QCOMPARE(meter.ColorNodes()->Count(), 6);
    QVERIFY(meter.setProperty("ColorNodes", QVariant::fromValue(static_cast<TColorNodeCollection *>(nullptr))));
    QCOMPARE(meter.ColorNodes()->Count(), 6);
}

void tst_LedMeter::maxLevelAndRange()
{
    TLedMeter meter;
    meter.SetMinLevel(-0.5f);
    QCOMPARE(meter.MinLevel(), -0.5f);
    // LevelRange is MaxLevel minus MinLevel: 1 - (-0.5) = 1.5.
    QCOMPARE(meter.LevelRange(), 1.5f);
    meter.SetStyle(TLedMeter::lsBiDirectional);
    // In bi-directional style MinLevel reads -1 here, with MaxLevel 1, whatever value is stored,
    // and the range is 2.
    QCOMPARE(meter.MinLevel(), -1.0f);
    QCOMPARE(meter.LevelRange(), 2.0f);
    // The minimum is stored in either style.
    meter.SetMinLevel(0.25f);
    QCOMPARE(meter.MinLevel(), -1.0f);
    meter.SetStyle(TLedMeter::lsNormal);
    // Back in normal style the stored 0.25 shows again.
    QCOMPARE(meter.MinLevel(), 0.25f);
    // The last node by position, not the largest.
    meter.ColorNodes()->Items(2)->SetLevel(0.6f);
    // The levels are now 0.5, 0.75 and 0.6; MaxLevel is 0.6 although 0.75 is larger.
    QCOMPARE(meter.MaxLevel(), 0.6f);
    // No nodes: the top of the scale is 0.
    meter.ColorNodes()->Clear();
    QCOMPARE(meter.MaxLevel(), 0.0f);
    // 0 - 0.25: a negative range is kept as it is.
    QCOMPARE(meter.LevelRange(), -0.25f);
    meter.SetStyle(TLedMeter::lsBiDirectional);
    // With MaxLevel 0 the bi-directional range is 0 as well.
    QCOMPARE(meter.LevelRange(), 0.0f);
}

void tst_LedMeter::barCount()
{
    TLedMeter meter;
    QSignalSpy changes(&meter, &TLedMeter::OnChange);
    // Counts below 1 become 1. The meter already has one bar, so nothing fires.
    meter.SetBarCount(0);
    meter.SetBarCount(-3);
    QCOMPARE(meter.BarCount(), 1);
    QCOMPARE(changes.count(), 0);
    meter.SetBarCount(2);
    meter.SetLevels(0, 0.3f);
    meter.SetLevels(1, 0.7f);
    // Growing keeps the existing levels and starts new bars at 0.
    meter.SetBarCount(4);
    QCOMPARE(meter.BarCount(), 4);
    QCOMPARE(meter.Levels(0), 0.3f);
    QCOMPARE(meter.Levels(1), 0.7f);
    QCOMPARE(meter.Levels(2), 0.0f);
    QCOMPARE(meter.Levels(3), 0.0f);
    // Shrinking to 1 keeps bar 0, whose level is what Level() returns.
    meter.SetBarCount(-3);
    QCOMPARE(meter.BarCount(), 1);
    QCOMPARE(meter.Level(), 0.3f);
    // The documented maximum.
    meter.SetBarCount(2000000000);
    // Counts above MaxBarCount are cut to it.
    QCOMPARE(meter.BarCount(), TLedMeter::MaxBarCount);
    meter.SetBarCount(std::numeric_limits<int>::max());
    QCOMPARE(meter.BarCount(), TLedMeter::MaxBarCount);
}

void tst_LedMeter::segmentSizeAndGap()
{
    TLedMeter meter;
    QSignalSpy changes(&meter, &TLedMeter::OnChange);
    // A negative segment size becomes 0 and fires once; -1 then gives 0 again and fires nothing.
    meter.SetSegmentSize(-5);
    QCOMPARE(meter.SegmentSize(), 0);
    QCOMPARE(changes.count(), 1);
    meter.SetSegmentSize(-1); // 0 again: no change
    QCOMPARE(changes.count(), 1);
    // The gap is not clamped: a negative gap is stored and lets segments overlap.
    meter.SetGapSize(-4);
    QCOMPARE(meter.GapSize(), -4);
    QCOMPARE(changes.count(), 2);
}

void tst_LedMeter::orientationSwapsSize()
{
    TLedMeter meter;
    QSignalSpy changes(&meter, &TLedMeter::OnChange);
    // Changing the orientation swaps width and height and fires one change; setting the same
    // orientation again swaps nothing.
    meter.SetOrientation(TLedMeter::loHorizontal);
    QCOMPARE(meter.size(), QSize(100, 20));
    QCOMPARE(changes.count(), 1);
    meter.SetOrientation(TLedMeter::loHorizontal);
    QCOMPARE(meter.size(), QSize(100, 20));
    meter.SetOrientation(TLedMeter::loVertical);
    QCOMPARE(meter.size(), QSize(20, 100));

    // A layout that places the meter keeps deciding its size.
    QWidget parent;
    auto *layout = new QVBoxLayout(&parent);
    layout->setContentsMargins(10, 10, 10, 10);
    auto *placed = new TLedMeter;
    layout->addWidget(placed);
    parent.resize(60, 200);
    parent.show();
    QVERIFY(QTest::qWaitForWindowExposed(&parent));
    // The layout gives the meter 40 by 180 inside the margins.
    QCOMPARE(placed->geometry(), QRect(10, 10, 40, 180));
    placed->SetOrientation(TLedMeter::loHorizontal);
    // The layout places it again once it serves the request for a new layout.
    QTRY_COMPARE(placed->geometry(), QRect(10, 10, 40, 180));
}

void tst_LedMeter::unchangedValuesFireNothing_data()
{
    QTest::addColumn<QByteArray>("property");
    QTest::addColumn<QVariant>("value");
    QTest::newRow("MinLevel") << QByteArray("MinLevel") << QVariant(0.0f);
    QTest::newRow("Level") << QByteArray("Level") << QVariant(0.0f);
    QTest::newRow("BarCount") << QByteArray("BarCount") << QVariant(1);
    QTest::newRow("SegmentSize") << QByteArray("SegmentSize") << QVariant(8);
    QTest::newRow("GapSize") << QByteArray("GapSize") << QVariant(2);
    QTest::newRow("Orientation") << QByteArray("Orientation") << QVariant::fromValue(TLedMeter::loVertical);
    QTest::newRow("Style") << QByteArray("Style") << QVariant::fromValue(TLedMeter::lsNormal);
    QTest::newRow("AutoZero") << QByteArray("AutoZero") << QVariant(false);
    QTest::newRow("AutoZeroInterval same") << QByteArray("AutoZeroInterval") << QVariant(50);
    // A different interval also fires no OnChange and leaves the layout fresh; the other rows each
    // set a property to its default value.
    QTest::newRow("AutoZeroInterval new") << QByteArray("AutoZeroInterval") << QVariant(80);
}

void tst_LedMeter::unchangedValuesFireNothing()
{
    QFETCH(QByteArray, property);
    QFETCH(QVariant, value);
    TestLedMeter meter;
    // The layout is made fresh first, so a set that marked it stale would show.
    meter.updateLayout();
    QSignalSpy changes(&meter, &TLedMeter::OnChange);
    QVERIFY(meter.setProperty(property, value));
    QCOMPARE(changes.count(), 0);
    QVERIFY(!meter.layoutStale());
}

void tst_LedMeter::changedMarksStaleBeforeFiring()
{
    TestLedMeter meter;
    meter.updateLayout();
    bool staleInHandler = false;
    // The handler reads the flag during the signal, so the layout must already be marked stale
    // when OnChange fires.
    connect(&meter, &TLedMeter::OnChange, this, [&] { staleInHandler = meter.layoutStale(); });
    meter.SetGapSize(3);
    QVERIFY(staleInHandler);
    // Levels do not touch the layout, which does not depend on them.
    meter.updateLayout();
    meter.SetLevel(0.5f);
    QVERIFY(!meter.layoutStale());
}

void tst_LedMeter::levelsAreNotValidated()
{
    TLedMeter meter;
    QSignalSpy changes(&meter, &TLedMeter::OnChange);
    // With one bar, index 1 does not exist, and -1 never does. Such writes are ignored without a
    // notice, and such reads give 0.
    meter.SetLevels(1, 0.5f);
    meter.SetLevels(-1, 0.5f);
    QCOMPARE(changes.count(), 0);
    QCOMPARE(meter.Levels(5), 0.0f);
    QCOMPARE(meter.Levels(-1), 0.0f);
    // NaN is stored, and each set fires because NaN never equals the old value.
    meter.SetLevel(kNaN);
    meter.SetLevel(kNaN);
    QCOMPARE(changes.count(), 2);
    QVERIFY(std::isnan(meter.Level()));
}

void tst_LedMeter::resizeAndEnabled()
{
    TestLedMeter meter;
    meter.show();
    QVERIFY(QTest::qWaitForWindowExposed(&meter));
    meter.updateLayout();
    QSignalSpy changes(&meter, &TLedMeter::OnChange);
    // A resize marks the layout stale but fires no OnChange; enabling and disabling fire nothing
    // either.
    meter.resize(30, 120);
    QVERIFY(meter.layoutStale());
    meter.updateLayout();
    // 120 pixels with pitch 10 and gap 2 give (120 + 2) / 10 = 12 segments.
    QCOMPARE(meter.layoutGeometry().SegmentCount(), 12);
    meter.setEnabled(false);
    meter.setEnabled(true);
    QCOMPARE(changes.count(), 0);
    // A hidden meter gets its resize event late; the layout follows the
    // size all the same.
    TestLedMeter hidden;
    hidden.updateLayout();
    // 200 pixels give (200 + 2) / 10 = 20 segments.
    hidden.resize(20, 200);
    hidden.updateLayout();
    QCOMPARE(hidden.layoutGeometry().SegmentCount(), 20);
}

void tst_LedMeter::nodeLookup_data()
{
    QTest::addColumn<QList<float>>("nodeLevels");
    QTest::addColumn<QList<float>>("segmentLevels");
    QTest::addColumn<QList<int>>("expected");
    QList<float> tenths;
    // Ten levels 0, 1/9, ..., 1, the levels that the segments of a new meter have.
    for (int j = 0; j < 10; ++j)
        tenths.append(float(j) * (1.0f / 9.0f));
    // A segment moves to the next node only while its level lies above the current node's level:
    // 5/9 > 0.5 gives node 1, and 7/9 > 0.75 gives node 2.
    QTest::newRow("Sound, 10 segments") << QList<float>{0.5f, 0.75f, 1.0f} << tenths
                                        << QList<int>{0, 0, 0, 0, 0, 1, 1, 2, 2, 2};
    // A level equal to a node's level stays with that node: 0.5 gives node 0, and 0.75 gives node
    // 1.
    QTest::newRow("equal levels stay in the band")
        << QList<float>{0.5f, 0.75f, 1.0f} << QList<float>{0.0f, 0.25f, 0.5f, 0.75f, 1.0f} << QList<int>{0, 0, 0, 1, 2};
    QTest::newRow("Simple") << QList<float>{1.0f} << QList<float>{0.0f, 0.5f, 1.0f, 5.0f} << QList<int>{0, 0, 0, 0};
    // Levels below every node take the first node, and levels above every node take the last.
    QTest::newRow("above and below every node")
        << QList<float>{0.5f, 0.75f, 1.0f} << QList<float>{-3.0f, 0.2f, 2.0f, 7.0f} << QList<int>{0, 0, 2, 2};
    // Nodes are taken in position order: everything up to 0.8 stays with node 0, and only levels
    // above 0.8 reach node 1, although node 1's level 0.3 is smaller.
    QTest::newRow("out of order") << QList<float>{0.8f, 0.3f} << QList<float>{0.0f, 0.3f, 0.5f, 0.8f, 0.81f, 0.9f}
                                  << QList<int>{0, 0, 0, 0, 1, 1};
    // The scan never goes back: once 0.9 has reached node 2, the smaller levels after it stay
    // there.
    QTest::newRow("never moves back") << QList<float>{0.5f, 0.75f, 1.0f} << QList<float>{0.9f, 0.1f, 0.6f}
                                      << QList<int>{2, 2, 2};
    // A NaN compares above no node, so the scan stops where it is: node 0 at first, and still node
    // 1 after 0.6.
    QTest::newRow("NaN stops the scan") << QList<float>{0.5f, 0.75f, 1.0f} << QList<float>{kNaN, 0.6f, kNaN, 2.0f}
                                        << QList<int>{0, 1, 1, 2};
    // With no nodes every index is 0.
    QTest::newRow("no nodes") << QList<float>{} << QList<float>{0.0f, 1.0f} << QList<int>{0, 0};
}

void tst_LedMeter::nodeLookup()
{
    QFETCH(QList<float>, nodeLevels);
    QFETCH(QList<float>, segmentLevels);
    QFETCH(QList<int>, expected);
    TColorNodeCollection nodes(nullptr);
    for (float level : nodeLevels)
        nodes.Add()->SetLevel(level);
    QList<int> result(segmentLevels.size(), -1);
    // result is prefilled with -1, so an entry that LookupNodes leaves unwritten would show.
    nodes.LookupNodes(segmentLevels.data(), int(segmentLevels.size()), result.data());
    QCOMPARE(result, expected);
}

void tst_LedMeter::layoutNodeIndex_data()
{
    QTest::addColumn<int>("scheme");
    QTest::addColumn<TStyle>("style");
    QTest::addColumn<QList<int>>("expected");
    QTest::newRow("Sound normal") << 1 << TLedMeter::lsNormal << QList<int>{0, 0, 0, 0, 0, 1, 1, 2, 2, 2};
    // In bi-directional style the nodes follow the distance from the centre segment: levels -1 to
    // 1 in steps of 0.25 give nodes 2, 1, 0, 0, 0, 0, 0, 1, 2.
    QTest::newRow("Sound bi-directional") << 1 << TLedMeter::lsBiDirectional << QList<int>{2, 1, 0, 0, 0, 0, 0, 1, 2};
    QTest::newRow("Simple normal") << 0 << TLedMeter::lsNormal << QList<int>(10, 0);
    // 2/9 is above 1/6, giving node 1; 4/9 is above 1/3, giving node 2; 5/9 is above 0.5, giving
    // node 3.
    QTest::newRow("Rainbow normal") << 2 << TLedMeter::lsNormal << QList<int>{0, 0, 1, 1, 2, 3, 3, 4, 5, 5};
}

void tst_LedMeter::layoutNodeIndex()
{
    QFETCH(int, scheme);
    QFETCH(TStyle, style);
    QFETCH(QList<int>, expected);
    auto meter = makeMeter(20, 100, TLedMeter::loVertical, style);
    meter->LoadColorScheme(scheme);
    meter->updateLayout();
    QCOMPARE(nodeIndices(*meter), expected);
}

void tst_LedMeter::layout_data()
{
    QTest::addColumn<TOrientation>("orientation");
    QTest::addColumn<TStyle>("style");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("bars");
    QTest::addColumn<int>("segmentSize");
    QTest::addColumn<int>("gap");
    QTest::addColumn<QList<qint64>>("figures"); // as figuresOf gives them
    QTest::addColumn<float>("levelStep");

    const auto v = TLedMeter::loVertical;
    const auto h = TLedMeter::loHorizontal;
    const auto n = TLedMeter::lsNormal;
    const auto b = TLedMeter::lsBiDirectional;
    // Worked figures for a new meter: pitch 8 + 2 = 10 and count (100 + 2) / 10 = 10. Bar pitch is
    // 20 + 2 = 22, and the extents are 22 and 10 × 10 = 100. Offset is (100 - 100) / 2 = 0, and
    // the level step is 1 / (10 - 1).
    QTest::newRow("new meter") << v << n << QSize(20, 100) << 1 << 8 << 2
                               << QList<qint64>{8, 10, 10, 20, 22, 0, 22, 100, 0} << 1.0f / 9.0f;
    QTest::newRow("horizontal") << h << n << QSize(100, 20) << 1 << 8 << 2
                                << QList<qint64>{8, 10, 10, 20, 22, 0, 22, 100, 0} << 1.0f / 9.0f;
    // 281 pixels give (281 + 2) / 10 = 28 segments and an extent of 280; the single spare pixel
    // still gives offset 0.
    QTest::newRow("preview at start") << v << n << QSize(22, 281) << 1 << 8 << 2
                                      << QList<qint64>{8, 10, 28, 22, 24, 0, 24, 280, 0} << 1.0f / 27.0f;
    // Two bars share 44 - 2 = 42 pixels, 21 each. 303 pixels give 30 segments and an offset of
    // (303 - 300) / 2 = 1.
    QTest::newRow("two bars, offset") << v << n << QSize(44, 303) << 2 << 8 << 2
                                      << QList<qint64>{8, 10, 30, 21, 23, 1, 46, 300, 0} << 1.0f / 29.0f;
    // Bi-directional style needs an odd count, so 10 becomes 9 with centre 4. The offset is (100 -
    // 90) / 2 = 5, and the level step over the range -1 to 1 is 2 / 8 = 0.25.
    QTest::newRow("bi-directional") << v << b << QSize(20, 100) << 1 << 8 << 2
                                    << QList<qint64>{8, 10, 9, 20, 22, 5, 22, 90, 4} << 0.25f;
    // 113 pixels give 11 segments, already odd, with centre 5 and step 2 / 10 = 0.2.
    QTest::newRow("bi-directional odd") << h << b << QSize(113, 20) << 1 << 8 << 2
                                        << QList<qint64>{8, 10, 11, 20, 22, 1, 22, 110, 5} << 0.2f;
    // Segment size 0 takes the bar width, 20. That gives pitch 22, count (100 + 2) / 22 = 4 and
    // offset (100 - 88) / 2 = 6.
    QTest::newRow("segment size 0") << v << n << QSize(20, 100) << 1 << 0 << 2
                                    << QList<qint64>{20, 22, 4, 20, 22, 6, 22, 88, 0} << 1.0f / 3.0f;
    QTest::newRow("segment size 0, 3 bars")
        << v << n << QSize(64, 100) << 3 << 0 << 2 << QList<qint64>{20, 22, 4, 20, 22, 6, 66, 88, 0} << 1.0f / 3.0f;
    // Three bars across 25 pixels get (25 - 2 × 2) / 3 = 7 each. BarsExtent 27 includes the
    // trailing gap.
    QTest::newRow("remainder of the bar width")
        << h << n << QSize(100, 25) << 3 << 8 << 2 << QList<qint64>{8, 10, 10, 7, 9, 0, 27, 100, 0} << 1.0f / 9.0f;
    // Not even two segments fit, yet the count stays 1 and the step is 0. The offset (5 - 10) / 2
    // comes out as -2, so the segment reaches past both edges.
    QTest::newRow("too short for two") << v << n << QSize(20, 5) << 1 << 8 << 2
                                       << QList<qint64>{8, 10, 1, 20, 22, -2, 22, 10, 0} << 0.0f;
    QTest::newRow("too short, bi-directional")
        << v << b << QSize(20, 15) << 1 << 8 << 2 << QList<qint64>{8, 10, 1, 20, 22, 2, 22, 10, 0} << 0.0f;
    QTest::newRow("0 x 0") << v << n << QSize(0, 0) << 1 << 8 << 2 << QList<qint64>{8, 10, 1, 0, 2, -5, 2, 10, 0}
                           << 0.0f;
    // (1 - 10) / 2 gives -4, not -5: the offset rounds towards zero.
    QTest::newRow("1 x 1") << v << n << QSize(1, 1) << 1 << 8 << 2 << QList<qint64>{8, 10, 1, 1, 3, -4, 3, 10, 0}
                           << 0.0f;
    // A gap of -8 makes the pitch 0, giving one segment, zero extents and an offset of 100 / 2 =
    // 50.
    QTest::newRow("zero segment pitch") << v << n << QSize(20, 100) << 1 << 8 << -8
                                        << QList<qint64>{8, 0, 1, 20, 12, 50, 12, 0, 0} << 0.0f;
    QTest::newRow("negative segment pitch")
        << v << n << QSize(20, 100) << 1 << 8 << -10 << QList<qint64>{8, -2, 1, 20, 10, 51, 10, -2, 0} << 0.0f;
    // Width 0 leaves a bar width of 0 and, with gap -1, a bar pitch of -1.
    QTest::newRow("negative bar pitch") << v << n << QSize(0, 100) << 1 << 8 << -1
                                        << QList<qint64>{8, 7, 14, 0, -1, 1, -1, 98, 0} << 1.0f / 13.0f;
    QTest::newRow("segment size 0, narrow")
        << v << n << QSize(1, 100) << 2 << 0 << 2 << QList<qint64>{0, 2, 51, 0, 2, -1, 4, 102, 0} << 1.0f / 50.0f;
    // Sums beyond int are kept in 64 bits. The pitch is 8 + 2147483647 = 2147483655, and the
    // offset (100 - 2147483655) / 2 rounds towards zero to -1073741777.
    QTest::newRow("huge gap")
        << v << n << QSize(20, 100) << 1 << 8 << std::numeric_limits<int>::max()
        << QList<qint64>{8, 2147483655LL, 1, 20, 2147483667LL, -1073741777LL, 2147483667LL, 2147483655LL, 0} << 0.0f;
    // With INT_MIN as the gap, each of the three bars gets (20 + 2 × 2147483648) / 3 = 1431655772,
    // and the bar pitch is negative.
    QTest::newRow("most negative gap")
        << v << n << QSize(20, 100) << 3 << 8 << std::numeric_limits<int>::min()
        << QList<qint64>{8, -2147483640LL, 1, 1431655772LL, -715827876LL, 1073741870LL, -2147483628LL, -2147483640LL, 0}
        << 0.0f;
    // Pitch 1 over 100000 pixels would give 100000 segments. The count is capped at 65536, and the
    // rest becomes the offset (100000 - 65536) / 2 = 17232.
    QTest::newRow("most segments") << v << n << QSize(20, 100000) << 1 << 1 << 0
                                   << QList<qint64>{1, 1, 65536, 20, 20, 17232, 20, 65536, 0} << 1.0f / 65535.0f;
}

void tst_LedMeter::layout()
{
    QFETCH(TOrientation, orientation);
    QFETCH(TStyle, style);
    QFETCH(QSize, size);
    QFETCH(int, bars);
    QFETCH(int, segmentSize);
    QFETCH(int, gap);
    QFETCH(QList<qint64>, figures);
    QFETCH(float, levelStep);

    auto meter = makeMeter(size.width(), size.height(), orientation, style);
    meter->SetBarCount(bars);
    meter->SetSegmentSize(segmentSize);
    meter->SetGapSize(gap);
    meter->updateLayout();
    const TLedMeterGeometry &L = meter->layoutGeometry();
    QCOMPARE(L.ClientSize(), size);
    QCOMPARE(L.BarCount(), bars);
    QCOMPARE(L.Gap(), gap);
    QCOMPARE(figuresOf(L), figures);
    QCOMPARE(L.LevelStep(), levelStep);
    // The meter's Geometry is the same, and so is the geometry of the size
    // computed for a meter of another size.
    QCOMPARE(figuresOf(TLedMeterGeometry(meter->size(), *meter)), figures);
    // A meter of another size, given the table's size, yields the same figures, so the geometry
    // depends only on the size passed in and the meter's settings.
    auto other = makeMeter(size.height() + 7, size.width() + 3, orientation, style);
    other->SetBarCount(bars);
    other->SetSegmentSize(segmentSize);
    other->SetGapSize(gap);
    QCOMPARE(figuresOf(TLedMeterGeometry(size, *other)), figures);
    // One node index for each segment.
    QCOMPARE(qsizetype(meter->segmentNodes().size()), qsizetype(L.SegmentCount()));
    QVERIFY(!meter->layoutStale());

    // Painting works on it: the segment that is always lit (segment 0, or
    // the centre one in bi-directional style) shows its node's bright colour
    // in its middle, where that lies on the control.
    const QImage image = render(*meter);
    const int lit = style == TLedMeter::lsBiDirectional ? L.CenterSegment() : 0;
    const TSegmentRect r = L.SegmentRect(0, lit);
    const QPoint middle = centre(r);
    // The check is skipped where the segment has no area or its middle lies outside the control,
    // as when segments run past the edges.
    if (r.Right > r.Left && r.Bottom > r.Top && QRect(QPoint(0, 0), size).contains(middle)) {
        const TColorNode *node = meter->ColorNodes()->Items(meter->segmentNodes()[size_t(lit)]);
        QCOMPARE(image.pixel(middle), rgb(node->OnColor()));
    }

    // So does LevelAt: the top left corner is inside exactly when it lies on
    // the bars and within the segment area; a vertical meter then reports
    // bar 0 and the segment above the top one, a horizontal one the top bar
    // and the segment at the corner.
    int bar = -7, segment = -7;
    float level = -7.0f;
    // At (0, 0) both coordinates are 0, so one test serves both orientations. The point must lie
    // before the end of the bars and within the segment area that starts at Offset.
    const bool inside = 0 < L.BarsExtent() && L.Offset() <= 0 && 0 < L.Offset() + L.SegmentsExtent();
    QCOMPARE(meter->LevelAt(0, 0, bar, segment, level), inside);
    if (inside) {
        const bool vertical = orientation == TLedMeter::loVertical;
        // Vertical meters count segments from the bottom, so the top edge gives (Offset +
        // SegmentsExtent) / SegmentPitch, which is 100 / 10 = 10 for a new meter. Horizontal
        // meters count from the left, so the left edge gives -Offset / SegmentPitch.
        const qint64 expectedSegment =
            vertical ? (L.Offset() + L.SegmentsExtent()) / L.SegmentPitch() : -L.Offset() / L.SegmentPitch();
        // Bars of a vertical meter run from the left and those of a horizontal meter from the
        // bottom, so the top left corner of a horizontal meter lies on its last bar.
        QCOMPARE(bar, vertical ? 0 : bars - 1);
        QCOMPARE(qint64(segment), expectedSegment);
        QCOMPARE(level,
                 style == TLedMeter::lsNormal ? float(segment) * levelStep
                                              : float(segment - L.CenterSegment()) * levelStep);
    } else {
        QCOMPARE(bar, -7); // untouched
        QCOMPARE(segment, -7);
        QCOMPARE(level, -7.0f);
    }
}

void tst_LedMeter::segmentGeometry()
{
    TLedMeter meter;
    const TLedMeterGeometry g(meter.size(), meter);
    // Segment 0 sits at the bottom and segment 9 at the top, each 8 pixels high, with segment 9's
    // gap above it from 0 to 2.
    QCOMPARE(g.SegmentRect(0, 0), (TSegmentRect{0, 92, 20, 100}));
    QCOMPARE(g.SegmentRect(0, 9), (TSegmentRect{0, 2, 20, 10}));

    // Horizontal with two bars and a remainder: bar 0 at the bottom, segment
    // 0 at the left, the empty remainder at the top.
    auto h = makeMeter(105, 25, TLedMeter::loHorizontal);
    h->SetBarCount(2);
    const TLedMeterGeometry hg(h->size(), *h);
    // The 5 spare pixels of 105 give offset 2, and (25 - 2) / 2 = 11 is the bar width, leaving one
    // row of remainder.
    QCOMPARE(hg.Offset(), qint64(2));
    QCOMPARE(hg.BarWidth(), qint64(11));
    QCOMPARE(hg.SegmentRect(0, 0), (TSegmentRect{2, 14, 10, 25}));
    QCOMPARE(hg.SegmentRect(1, 0), (TSegmentRect{2, 1, 10, 12}));
    QCOMPARE(hg.SegmentRect(1, 9), (TSegmentRect{92, 1, 100, 12}));

    // Vertical with two bars: bar 0 at the left, the remainder at the right.
    auto v = makeMeter(45, 100);
    v->SetBarCount(2);
    QCOMPARE(TLedMeterGeometry(v->size(), *v).SegmentRect(0, 0), (TSegmentRect{0, 92, 21, 100}));
    QCOMPARE(TLedMeterGeometry(v->size(), *v).SegmentRect(1, 0), (TSegmentRect{23, 92, 44, 100}));

    const QImage image = render(*v);
    // Bar 0 spans x 0 to 21 and bar 1 spans x 23 to 44, both ends exclusive.
    QCOMPARE(image.pixel(44, 95), kParent); // the remainder
    QCOMPARE(image.pixel(22, 95), kParent); // the gap between the bars
    QCOMPARE(image.pixel(43, 95), rgb(0x91FF96));
}

void tst_LedMeter::lighting_data()
{
    QTest::addColumn<TOrientation>("orientation");
    QTest::addColumn<TStyle>("style");
    QTest::addColumn<float>("level");
    QTest::addColumn<QList<int>>("lit");

    for (TOrientation o : {TLedMeter::loVertical, TLedMeter::loHorizontal}) {
        const char *on = o == TLedMeter::loVertical ? "vertical" : "horizontal";
        // With step 1/9, segment k is lit while k/9 does not exceed the level: 0.5 lights 0 to 4,
        // and exactly 1/9 lights segment 1.
        QTest::addRow("%s normal 0.5", on) << o << TLedMeter::lsNormal << 0.5f << QList<int>{0, 1, 2, 3, 4};
        // Segment 0 stays lit at 0, below the scale and for NaN.
        QTest::addRow("%s normal 0", on) << o << TLedMeter::lsNormal << 0.0f << QList<int>{0};
        QTest::addRow("%s normal 1/9", on) << o << TLedMeter::lsNormal << 1.0f / 9.0f << QList<int>{0, 1};
        QTest::addRow("%s normal below", on) << o << TLedMeter::lsNormal << -1.0f << QList<int>{0};
        QTest::addRow("%s normal above", on)
            << o << TLedMeter::lsNormal << 2.0f << QList<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
        QTest::addRow("%s normal NaN", on) << o << TLedMeter::lsNormal << kNaN << QList<int>{0};
        QTest::addRow("%s normal infinite", on) << o << TLedMeter::lsNormal << std::numeric_limits<float>::infinity()
                                                << QList<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
        // In bi-directional style the centre segment 4 is always lit, and segments light from it
        // towards the level: 0.5 is two steps of 0.25 up, and -0.5 is two steps down.
        QTest::addRow("%s bi 0.5", on) << o << TLedMeter::lsBiDirectional << 0.5f << QList<int>{4, 5, 6};
        QTest::addRow("%s bi -0.5", on) << o << TLedMeter::lsBiDirectional << -0.5f << QList<int>{2, 3, 4};
        QTest::addRow("%s bi 0", on) << o << TLedMeter::lsBiDirectional << 0.0f << QList<int>{4};
        QTest::addRow("%s bi 1", on) << o << TLedMeter::lsBiDirectional << 1.0f << QList<int>{4, 5, 6, 7, 8};
        QTest::addRow("%s bi -1", on) << o << TLedMeter::lsBiDirectional << -1.0f << QList<int>{0, 1, 2, 3, 4};
        QTest::addRow("%s bi NaN", on) << o << TLedMeter::lsBiDirectional << kNaN << QList<int>{4};
        QTest::addRow("%s bi -infinite", on)
            << o << TLedMeter::lsBiDirectional << -std::numeric_limits<float>::infinity() << QList<int>{0, 1, 2, 3, 4};
    }
}

void tst_LedMeter::lighting()
{
    QFETCH(TOrientation, orientation);
    QFETCH(TStyle, style);
    QFETCH(float, level);
    QFETCH(QList<int>, lit);

    const bool vertical = orientation == TLedMeter::loVertical;
    auto meter = makeMeter(vertical ? 20 : 100, vertical ? 100 : 20, orientation, style);
    // Bar 0 keeps level 0, as a control next to bar 1.
    meter->SetBarCount(2);
    meter->SetLevels(1, level);
    QCOMPARE(litSegments(*meter, 1), lit);
    QCOMPARE(litSegments(*meter, 0), style == TLedMeter::lsNormal ? QList<int>{0} : QList<int>{4}); // level 0

    // The picture: every segment of bar 1 in its node's bright or dark colour.
    const QImage image = render(*meter);
    const TColorNodeCollection *nodes = meter->ColorNodes();
    // Brings the cached layout up to date, so segmentNodes and layoutGeometry match the painted
    // image.
    meter->updateLayout();
    const TLedMeterGeometry &g = meter->layoutGeometry();
    for (int k = 0; k < g.SegmentCount(); ++k) {
        const TColorNode *node = nodes->Items(meter->segmentNodes()[size_t(k)]);
        const QRgb expected = rgb(lit.contains(k) ? node->OnColor() : node->OffColor());
        const TSegmentRect r = g.SegmentRect(1, k);
        QCOMPARE(image.pixel(centre(r)), expected);
        // The corners are checked too; Right and Bottom are exclusive, hence the minus one.
        QCOMPARE(image.pixel(int(r.Left), int(r.Top)), expected);
        QCOMPARE(image.pixel(int(r.Right - 1), int(r.Bottom - 1)), expected);
    }
}

void tst_LedMeter::disabledMeterIsDark()
{
    TLedMeter meter;
    meter.SetLevel(1.0f);
    meter.setEnabled(false);
    QVERIFY(litSegments(meter, 0).isEmpty());
    const QImage image = render(meter);
    // When disabled, segment 0 shows node 0's dark colour and segment 9 shows node 2's.
    QCOMPARE(image.pixel(10, 95), rgb(0x1E3019)); // segment 0, dark
    QCOMPARE(image.pixel(10, 5), rgb(0x000040));  // segment 9, dark
    meter.setEnabled(true);
    const QImage enabled = render(meter);
    QCOMPARE(enabled.pixel(10, 95), rgb(0x91FF96));
    QCOMPARE(enabled.pixel(10, 5), rgb(0x0000FF));
}

void tst_LedMeter::drawsOnlySegments()
{
    // Gaps, offset margins and the remainder show the parent.
    auto meter = makeMeter(23, 105);
    meter->SetLevel(0.5f);
    const QImage image = render(*meter);
    // 105 - 100 leaves 5 pixels, giving offset 2: segment 0 spans y 95 to 103, and segment 1 ends
    // at 93.
    QCOMPARE(TLedMeterGeometry(meter->size(), *meter).Offset(), qint64(2));
    QCOMPARE(image.pixel(10, 0), kParent);   // offset margin at the top
    QCOMPARE(image.pixel(10, 104), kParent); // and at the bottom
    QCOMPARE(image.pixel(10, 102), rgb(0x91FF96));
    QCOMPARE(image.pixel(10, 94), kParent);       // gap between segments 0 and 1
    // A single bar is as wide as the meter, 23 pixels.
    QCOMPARE(image.pixel(22, 98), rgb(0x91FF96)); // one bar fills the width
}

void tst_LedMeter::emptyNodesDrawNothing()
{
    TLedMeter meter;
    // Scheme 7 is unknown, so there are no nodes and nothing is drawn.
    meter.LoadColorScheme(7);
    meter.SetLevel(0.5f);
    const QImage image = render(meter);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            QCOMPARE(image.pixel(x, y), kParent);
}

void tst_LedMeter::bidirectionalDrawOrder()
{
    // With overlapping segments (a negative gap) the order of drawing shows:
    // from the centre up, then from below the centre down; so each segment
    // below the centre covers the one above it.
    auto meter = makeMeter(10, 50, TLedMeter::loVertical, TLedMeter::lsBiDirectional);
    // Scheme 0 has one node, so every segment uses it. Its dark colour is changed so that unlit
    // segments differ visibly from the lit one.
    meter->LoadColorScheme(0);
    meter->ColorNodes()->Items(0)->SetOffColor(0x000080);
    meter->SetSegmentSize(10);
    meter->SetGapSize(-4); // pitch 6, count (50 - 4) / 6 = 7, centre 3
    const TLedMeterGeometry g(meter->size(), *meter);
    QCOMPARE(g.SegmentCount(), 7);
    const QImage image = render(*meter);
    // Only the centre, segment 3 (y 18..28), is lit. Segment 4 (y 12..22)
    // is drawn after it and covers its upper rows; segment 2 (y 24..34) is
    // drawn after segment 4 and covers its lower rows.
    QCOMPARE(g.SegmentRect(0, 3), (TSegmentRect{0, 18, 10, 28}));
    QCOMPARE(g.SegmentRect(0, 4), (TSegmentRect{0, 12, 10, 22}));
    QCOMPARE(g.SegmentRect(0, 2), (TSegmentRect{0, 24, 10, 34}));
    QCOMPARE(image.pixel(5, 19), rgb(0x000080));
    QCOMPARE(image.pixel(5, 22), rgb(0x91FF96));
    QCOMPARE(image.pixel(5, 23), rgb(0x91FF96));
    QCOMPARE(image.pixel(5, 25), rgb(0x000080));
}

void tst_LedMeter::partialPaints_data()
{
    QTest::addColumn<TOrientation>("orientation");
    QTest::addColumn<TStyle>("style");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("bars");
    QTest::addColumn<int>("segmentSize");
    QTest::addColumn<int>("gap");
    QTest::addColumn<QRect>("clip");

    const auto v = TLedMeter::loVertical;
    const auto h = TLedMeter::loHorizontal;
    const auto n = TLedMeter::lsNormal;
    const auto b = TLedMeter::lsBiDirectional;
    QTest::newRow("new meter") << v << n << QSize(20, 100) << 1 << 8 << 2 << QRect(3, 7, 10, 50);
    QTest::newRow("a gap row") << v << n << QSize(20, 100) << 1 << 8 << 2 << QRect(0, 90, 20, 2);
    QTest::newRow("horizontal") << h << n << QSize(105, 25) << 2 << 8 << 2 << QRect(5, 3, 40, 15);
    QTest::newRow("bi-directional") << h << b << QSize(113, 44) << 3 << 8 << 2 << QRect(31, 14, 29, 9);
    QTest::newRow("overlapping segments") << v << b << QSize(10, 50) << 1 << 10 << -4 << QRect(0, 20, 10, 7);
    QTest::newRow("bars on top of each other") << v << n << QSize(10, 100) << 3 << 8 << -10 << QRect(2, 10, 5, 30);
    QTest::newRow("overlapping bars") << h << n << QSize(100, 40) << 3 << 8 << -6 << QRect(10, 9, 50, 20);
    QTest::newRow("many bars") << v << n << QSize(256, 120) << 64 << 1 << 1 << QRect(37, 41, 19, 23);
    QTest::newRow("segments past the edges") << v << n << QSize(20, 5) << 1 << 8 << 2 << QRect(0, 1, 20, 3);
}

void tst_LedMeter::partialPaints()
{
    // A paint of part of the meter (an exposed strip, a scrolled view)
    // draws there exactly what a paint of the whole meter does, and nothing
    // elsewhere.
    QFETCH(TOrientation, orientation);
    QFETCH(TStyle, style);
    QFETCH(QSize, size);
    QFETCH(int, bars);
    QFETCH(int, segmentSize);
    QFETCH(int, gap);
    QFETCH(QRect, clip);

    auto meter = makeMeter(size.width(), size.height(), orientation, style);
    meter->LoadColorScheme(2);
    meter->SetBarCount(bars);
    meter->SetSegmentSize(segmentSize);
    meter->SetGapSize(gap);
    // Bars cycle through the levels 0, 1/6, ..., 1, shifted by -0.5 in bi-directional style, so
    // each picture mixes lit and dark segments.
    for (int i = 0; i < bars; ++i)
        meter->SetLevels(i, float(i % 7) / 6.0f - (style == TLedMeter::lsBiDirectional ? 0.5f : 0.0f));
    const QImage whole = render(*meter);

    QImage part(size, QImage::Format_RGB32);
    part.fill(kParent);
    // The source region is the clip and the target offset is its top left, so the part lands where
    // it lies in the whole picture.
    meter->render(&part, clip.topLeft(), QRegion(clip), QWidget::RenderFlags());
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            QCOMPARE(part.pixel(x, y), clip.contains(x, y) ? whole.pixel(x, y) : kParent);
}

void tst_LedMeter::levelAt_data()
{
    QTest::addColumn<TOrientation>("orientation");
    QTest::addColumn<TStyle>("style");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("bars");
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<bool>("inside");
    QTest::addColumn<int>("bar");
    QTest::addColumn<int>("segment");
    QTest::addColumn<float>("level");

    const auto v = TLedMeter::loVertical;
    const auto h = TLedMeter::loHorizontal;
    const auto n = TLedMeter::lsNormal;
    const auto b = TLedMeter::lsBiDirectional;
    const float ninth = 1.0f / 9.0f;
    // The top row is 100 pixels above the bottom edge: 100 / 10 = 10, one segment above the top
    // segment 9, at level 10/9.
    QTest::newRow("first row: one step above the top")
        << v << n << QSize(20, 100) << 1 << QPoint(0, 0) << true << 0 << 10 << 10.0f * ninth;
    QTest::newRow("bottom row") << v << n << QSize(20, 100) << 1 << QPoint(5, 99) << true << 0 << 0 << 0.0f;
    QTest::newRow("segment 0") << v << n << QSize(20, 100) << 1 << QPoint(5, 91) << true << 0 << 0 << 0.0f;
    QTest::newRow("segment 1") << v << n << QSize(20, 100) << 1 << QPoint(5, 90) << true << 0 << 1 << ninth;
    QTest::newRow("top segment") << v << n << QSize(20, 100) << 1 << QPoint(5, 5) << true << 0 << 9 << 9.0f * ninth;
    // The gap to the right of the bar still belongs to the bar, since BarPitch 22 includes it; x
    // 22 is past the bars.
    QTest::newRow("the gap right of the bar")
        << v << n << QSize(20, 100) << 1 << QPoint(21, 50) << true << 0 << 5 << 5.0f * ninth;
    QTest::newRow("right of the bars") << v << n << QSize(20, 100) << 1 << QPoint(22, 50) << false << 0 << 0 << 0.0f;
    QTest::newRow("left") << v << n << QSize(20, 100) << 1 << QPoint(-1, 50) << false << 0 << 0 << 0.0f;
    QTest::newRow("below") << v << n << QSize(20, 100) << 1 << QPoint(5, 100) << false << 0 << 0 << 0.0f;
    QTest::newRow("above") << v << n << QSize(20, 100) << 1 << QPoint(5, -1) << false << 0 << 0 << 0.0f;
    // Offset 1 leaves row 0 outside the segments.
    QTest::newRow("offset margin") << v << n << QSize(44, 303) << 2 << QPoint(10, 0) << false << 0 << 0 << 0.0f;
    QTest::newRow("left half") << v << n << QSize(44, 303) << 2 << QPoint(10, 150) << true << 0 << 15
                               << 15.0f * (1.0f / 29.0f);
    QTest::newRow("right half") << v << n << QSize(44, 303) << 2 << QPoint(30, 150) << true << 1 << 15
                                << 15.0f * (1.0f / 29.0f);
    // Two bars of pitch 23 extend to 46, so x 45 is bar 1's gap.
    QTest::newRow("gap after the last bar")
        << v << n << QSize(44, 303) << 2 << QPoint(45, 150) << true << 1 << 15 << 15.0f * (1.0f / 29.0f);
    QTest::newRow("horizontal, before the offset")
        << h << n << QSize(105, 20) << 1 << QPoint(1, 10) << false << 0 << 0 << 0.0f;
    QTest::newRow("horizontal, at the offset")
        << h << n << QSize(105, 20) << 1 << QPoint(2, 10) << true << 0 << 0 << 0.0f;
    // With offset 2 and extent 100, columns 2 to 101 lie on segments; column 101 is in segment
    // (101 - 2) / 10 = 9.
    QTest::newRow("horizontal, last column")
        << h << n << QSize(105, 20) << 1 << QPoint(101, 10) << true << 0 << 9 << 9.0f * ninth;
    QTest::newRow("horizontal, past the segments")
        << h << n << QSize(105, 20) << 1 << QPoint(102, 10) << false << 0 << 0 << 0.0f;
    // Horizontal bars count from the bottom, so y 0 is on bar 1.
    QTest::newRow("horizontal, top bar") << h << n << QSize(303, 44) << 2 << QPoint(150, 0) << true << 1 << 14
                                         << 14.0f * (1.0f / 29.0f);
    QTest::newRow("horizontal, bottom bar")
        << h << n << QSize(303, 44) << 2 << QPoint(150, 30) << true << 0 << 14 << 14.0f * (1.0f / 29.0f);
    // With offset 5 and extent 90, y 94 lies in segment (95 - 94) / 10 = 0, at level (0 - 4) ×
    // 0.25 = -1.
    QTest::newRow("bi-directional bottom") << v << b << QSize(20, 100) << 1 << QPoint(5, 94) << true << 0 << 0 << -1.0f;
    QTest::newRow("bi-directional centre") << v << b << QSize(20, 100) << 1 << QPoint(5, 55) << true << 0 << 4 << 0.0f;
    // y 5 gives 90 / 10 = 9, one beyond the top segment 8, at level (9 - 4) × 0.25 = 1.25.
    QTest::newRow("bi-directional first row")
        << v << b << QSize(20, 100) << 1 << QPoint(5, 5) << true << 0 << 9 << 1.25f;
    QTest::newRow("bi-directional margin") << v << b << QSize(20, 100) << 1 << QPoint(5, 4) << false << 0 << 0 << 0.0f;
    QTest::newRow("bi-directional horizontal")
        << h << b << QSize(100, 20) << 1 << QPoint(5, 10) << true << 0 << 0 << -1.0f;
    // With pitch 0 no position is inside.
    QTest::newRow("zero pitch: nowhere") << v << n << QSize(20, 100) << 1 << QPoint(5, 50) << false << 0 << 0 << 0.0f;
}

void tst_LedMeter::levelAt()
{
    QFETCH(TOrientation, orientation);
    QFETCH(TStyle, style);
    QFETCH(QSize, size);
    QFETCH(int, bars);
    QFETCH(QPoint, point);
    QFETCH(bool, inside);
    QFETCH(int, bar);
    QFETCH(int, segment);
    QFETCH(float, level);

    auto meter = makeMeter(size.width(), size.height(), orientation, style);
    meter->SetBarCount(bars);
    // The table has no gap column, so the zero-pitch row is recognised by its tag and given gap
    // -8, which makes the pitch 8 - 8 = 0.
    if (QByteArray(QTest::currentDataTag()).startsWith("zero pitch"))
        meter->SetGapSize(-8);
    // Sentinels: a miss must leave them untouched.
    int outBar = -7;
    int outSegment = -7;
    float outLevel = -7.0f;
    QCOMPARE(meter->LevelAt(point.x(), point.y(), outBar, outSegment, outLevel), inside);
    if (inside) {
        QCOMPARE(outBar, bar);
        QCOMPARE(outSegment, segment);
        QCOMPARE(outLevel, level);
    } else {
        QCOMPARE(outBar, -7);
        QCOMPARE(outSegment, -7);
        QCOMPARE(outLevel, -7.0f);
    }
}

void tst_LedMeter::levelAtUpdatesTheLayout()
{
    // A stale layout is brought up to date first.
    TLedMeter meter;
    int bar = 0, segment = 0;
    float level = 0;
    // A new meter's layout is stale here, and LevelAt updates it first.
    QVERIFY(meter.LevelAt(5, 5, bar, segment, level));
    QCOMPARE(segment, 9);
    // Pitch 18 + 2 = 20 gives (100 + 2) / 20 = 5 segments. y 5 lies in segment (100 - 5) / 20 = 4,
    // the top one, at level 4 × 1/4 = 1.
    meter.SetSegmentSize(18); // pitch 20: 5 segments
    QVERIFY(meter.LevelAt(5, 5, bar, segment, level));
    QCOMPARE(segment, 4);
    QCOMPARE(level, 1.0f);
}

QTEST_MAIN(tst_LedMeter)
#include "tst_ledmeter.moc"
