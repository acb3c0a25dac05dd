// The design of a segment display: defaults, setter ranges, change notices,
// assignment, and how the owning display reports them.

#include "controls/SegmentDisplay.h"
#include "core/Exceptions.h"

#include <QSignalSpy>
#include <QtTest>
#include <cmath>
#include <limits>

namespace {

class TOtherThing : public QObject
{
    Q_OBJECT
};

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

} // namespace

// Qt test class: QtTest runs each private slot as one test case, and calls each _data slot first
// to build the rows that the matching slot reads with QFETCH.
class tst_SegmentDesign : public QObject
{
    Q_OBJECT

private slots:
    void defaults();
    void ratioSetters_data();
    void ratioSetters();
    void sameValueSendsNothing_data();
    void sameValueSendsNothing();
    void everyAcceptedSetterFiresDisplayOnce();
    void assignCopiesAllAndNotifiesOnce();
    void assignErrors();
    void isEqualComparesAllValues();
    void displayDesignAssignment();
    void propertySystem();
};

void tst_SegmentDesign::defaults()
{
    TDesign d;
    // QCOMPARE on float uses Qt's fuzzy compare, so these checks tolerate rounding; the exact
    // single-precision value of the module ratio is checked separately at the end.
    QCOMPARE(d.ModuleRatio(), 1.8f);
    QCOMPARE(d.SegmentRatio(), 0.125f);
    QCOMPARE(d.TiltRatio(), 0.15f);
    QCOMPARE(d.EdgeRatio(), 0.125f);
    QCOMPARE(d.SlitRatio(), 0.015f);
    QCOMPARE(d.DarkVisible(), true);
    QCOMPARE(d.InnerGlow(), false);
    QCOMPARE(d.BackgroundColor(), TGraphicsColor(0x000000));
    QCOMPARE(d.BrightColor(), TGraphicsColor(0x0000FF));
    QCOMPARE(d.DarkColor(), TGraphicsColor(0x000040));
    QCOMPARE(d.Style(), TDesign::ssClassic);
    // The single-precision value nearest to 1.8, not the double.
    QVERIFY(double(d.ModuleRatio()) != 1.8);
}

// property name, value, accepted
void tst_SegmentDesign::ratioSetters_data()
{
    // Each row names a property by its meta-object name, so one test body drives every ratio
    // setter through QObject::setProperty.
    QTest::addColumn<QByteArray>("property");
    QTest::addColumn<float>("value");
    QTest::addColumn<bool>("accepted");

    // Module and segment ratios must be strictly positive: zero, negatives and minus infinity are
    // refused, while even a tiny positive value such as 1e-30 is kept.
    for (const char *name : {"ModuleRatio", "SegmentRatio"}) {
        QTest::addRow("%s 0", name) << QByteArray(name) << 0.0f << false;
        QTest::addRow("%s -1", name) << QByteArray(name) << -1.0f << false;
        QTest::addRow("%s -inf", name) << QByteArray(name) << -kInf << false;
        QTest::addRow("%s 0.5", name) << QByteArray(name) << 0.5f << true;
        QTest::addRow("%s tiny", name) << QByteArray(name) << 1e-30f << true;
    }
    // Slit and edge ratios admit zero but refuse any negative value.
    for (const char *name : {"SlitRatio", "EdgeRatio"}) {
        QTest::addRow("%s 0", name) << QByteArray(name) << 0.0f << true;
        QTest::addRow("%s -0.01", name) << QByteArray(name) << -0.01f << false;
        QTest::addRow("%s 0.3", name) << QByteArray(name) << 0.3f << true;
    }
    // These rows find no range on the tilt: negative, zero and huge values are all kept.
    QTest::newRow("TiltRatio -0.1") << QByteArray("TiltRatio") << -0.1f << true;
    QTest::newRow("TiltRatio 0") << QByteArray("TiltRatio") << 0.0f << true;
    QTest::newRow("TiltRatio 1e30") << QByteArray("TiltRatio") << 1e30f << true;
}

void tst_SegmentDesign::ratioSetters()
{
    QFETCH(QByteArray, property);
    QFETCH(float, value);
    QFETCH(bool, accepted);

    TDesign d;
    QSignalSpy counter(&d, &TDesign::OnChanged);
    // The value read before the call is what a refused setter must leave in place.
    const float before = d.property(property).toFloat();
    // Even a refused value must report true here, because the refusal happens inside the setter
    // after the property system has accepted the write.
    QVERIFY(d.setProperty(property, value));
    const float after = d.property(property).toFloat();
    // An accepted change sends exactly one OnChanged and a refused one sends none: ModuleRatio -1
    // leaves 1.8 in place with a count of 0.
    if (accepted) {
        QCOMPARE(after, value);
        QCOMPARE(counter.count(), 1);
    } else {
        QCOMPARE(after, before);
        QCOMPARE(counter.count(), 0);
    }
}

void tst_SegmentDesign::sameValueSendsNothing_data()
{
    QTest::addColumn<QByteArray>("property");
    for (const char *name : {"ModuleRatio", "SegmentRatio", "TiltRatio", "SlitRatio", "EdgeRatio", "DarkVisible",
                             "InnerGlow", "BackgroundColor", "BrightColor", "DarkColor", "Style"})
        QTest::newRow(name) << QByteArray(name);
}

void tst_SegmentDesign::sameValueSendsNothing()
{
    QFETCH(QByteArray, property);
    // The spy watches the owning display rather than the design, so this also checks that a
    // non-change is not passed on to the display.
    TSegmentDisplay display;
    QSignalSpy changed(&display, &TSegmentDisplay::OnChanged);
    TDesign *d = display.Design();
    // Writing back each property's own current value must raise no notice, so each of the eleven
    // setters compares before it stores.
    QVERIFY(d->setProperty(property, d->property(property)));
    QCOMPARE(changed.count(), 0);
}

void tst_SegmentDesign::everyAcceptedSetterFiresDisplayOnce()
{
    TSegmentDisplay display;
    QSignalSpy changed(&display, &TSegmentDisplay::OnChanged);
    TDesign *d = display.Design();
    // Each value differs from its default, so each of the eleven calls below is a real change.
    d->SetModuleRatio(2.0f);
    d->SetSegmentRatio(0.2f);
    d->SetTiltRatio(-0.1f);
    d->SetSlitRatio(0.0f);
    d->SetEdgeRatio(0.0f);
    d->SetDarkVisible(false);
    d->SetInnerGlow(true);
    d->SetBackgroundColor(0x102030);
    d->SetBrightColor(0x00FF00);
    d->SetDarkColor(0x003000);
    d->SetStyle(TDesign::ss80th);
    // One display notice per design change, and each carries the display itself as its first
    // argument.
    QCOMPARE(changed.count(), 11);
    for (const QList<QVariant> &args : changed)
        QCOMPARE(args.at(0).value<TSegmentDisplay *>(), &display);
}

void tst_SegmentDesign::assignCopiesAllAndNotifiesOnce()
{
    // Every property is moved away from its default, so a field that Assign missed would show in
    // the comparisons below.
    TDesign source;
    source.SetModuleRatio(2.5f);
    source.SetSegmentRatio(0.2f);
    source.SetTiltRatio(0.0f);
    source.SetSlitRatio(0.05f);
    source.SetEdgeRatio(0.3f);
    source.SetDarkVisible(false);
    source.SetInnerGlow(true);
    source.SetBackgroundColor(0x112233);
    source.SetBrightColor(0x445566);
    source.SetDarkColor(0x778899);
    source.SetStyle(TDesign::ssBlock);

    TDesign target;
    QSignalSpy counter(&target, &TDesign::OnChanged);
    // Assign sets all eleven values but sends a single OnChanged, not one per field.
    target.Assign(&source);
    QCOMPARE(counter.count(), 1);
    QVERIFY(target.IsEqual(source));
    // Walks only the properties that TDesign declares (from propertyOffset, skipping QObject's
    // own) and compares them by name, so a newly added property is covered without editing this
    // list.
    for (int i = target.metaObject()->propertyOffset(); i < target.metaObject()->propertyCount(); ++i) {
        const char *name = target.metaObject()->property(i).name();
        QCOMPARE(target.property(name), source.property(name));
    }

    // An equal source still sends one notice.
    target.Assign(&source);
    // Unlike the setters, Assign does not skip unchanged values: a second, identical assign still
    // counts.
    QCOMPARE(counter.count(), 2);
}

void tst_SegmentDesign::assignErrors()
{
    TDesign d;
    QSignalSpy counter(&d, &TDesign::OnChanged);
    // Assign reports a bad source with EConvertError, whose message names the source's class, or
    // Nil for a null pointer.
    try {
        d.Assign(nullptr);
        QFAIL("assigning nothing must fail");
    } catch (const EConvertError &e) {
        QCOMPARE(e.Message(), QStringLiteral("Cannot assign a Nil to a TDesign."));
    }
    // TOtherThing is a bare QObject subclass, so its class name is the one the message must carry.
    TOtherThing other;
    try {
        d.Assign(&other);
        QFAIL("assigning another kind must fail");
    } catch (const EConvertError &e) {
        QCOMPARE(e.Message(), QStringLiteral("Cannot assign a TOtherThing to a TDesign."));
    }
    // A failed assign sends nothing and leaves every value at its default.
    QCOMPARE(counter.count(), 0);
    QVERIFY(d.IsEqual(TDesign()));
}

void tst_SegmentDesign::isEqualComparesAllValues()
{
    // IsEqual covers the style enum and the colours as well as the ratios; a colour that is one
    // step off in its lowest byte already differs.
    TDesign a, b;
    QVERIFY(a.IsEqual(b));
    b.SetStyle(TDesign::ss80th);
    QVERIFY(!a.IsEqual(b));
    b.SetStyle(TDesign::ssClassic);
    b.SetDarkColor(0x000041);
    QVERIFY(!a.IsEqual(b));
    b.SetDarkColor(a.DarkColor());
    QVERIFY(a.IsEqual(b));

    // A NaN never equals, not even itself.
    b.SetTiltRatio(kNaN);
    QVERIFY(!b.IsEqual(b));
}

void tst_SegmentDesign::displayDesignAssignment()
{
    // SetDesign copies values into the display's own design rather than adopting the pointer it is
    // given.
    TSegmentDisplay display;
    QSignalSpy changed(&display, &TSegmentDisplay::OnChanged);

    TDesign equal;
    // An equal design changes nothing, so neither the design nor the display sends a notice.
    display.SetDesign(&equal);
    QCOMPARE(changed.count(), 0);

    TDesign other;
    other.SetBrightColor(0x00FF00);
    TDesign *own = display.Design();
    display.SetDesign(&other);
    QCOMPARE(changed.count(), 2);    // the design's notice, then the display's own
    QCOMPARE(display.Design(), own); // still its own object
    QCOMPARE(own->BrightColor(), TGraphicsColor(0x00FF00));
    other.SetBrightColor(0x0000FF); // the source stays separate
    QCOMPARE(own->BrightColor(), TGraphicsColor(0x00FF00));

    // A null design is ignored: nothing is copied and no notice is added.
    display.SetDesign(nullptr);
    QCOMPARE(changed.count(), 2);

    // Through the property system as well.
    TDesign third;
    third.SetStyle(TDesign::ssBlock);
    // The Design property goes the same way as SetDesign: the pointer inside the QVariant is
    // copied from, which adds the same two notices for a total of 4.
    QVERIFY(display.setProperty("Design", QVariant::fromValue(&third)));
    QCOMPARE(display.Design()->Style(), TDesign::ssBlock);
    QCOMPARE(changed.count(), 4);
}

void tst_SegmentDesign::propertySystem()
{
    TDesign d;
    // The order of the names is checked too: the list must match the order in which the properties
    // are declared.
    const QMetaObject *mo = d.metaObject();
    QStringList names;
    for (int i = mo->propertyOffset(); i < mo->propertyCount(); ++i)
        names << QString::fromLatin1(mo->property(i).name());
    QCOMPARE(names,
             QStringList({"ModuleRatio", "SegmentRatio", "TiltRatio", "SlitRatio", "EdgeRatio", "DarkVisible",
                          "InnerGlow", "BackgroundColor", "BrightColor", "DarkColor", "Style"}));

    // An enum property accepts its key name as a string, which the meta-type system converts to
    // the value.
    QVERIFY(d.setProperty("Style", QStringLiteral("ss80th")));
    QCOMPARE(d.Style(), TDesign::ss80th);
    QCOMPARE(d.property("Style").value<TSegmentStyle>(), TDesign::ss80th);
    // A full 32-bit colour value, top byte included, survives a round trip through a QVariant.
    QVERIFY(d.setProperty("BrightColor", QVariant::fromValue<TGraphicsColor>(0xFFFFFFFFu)));
    QCOMPARE(d.property("BrightColor").value<TGraphicsColor>(), 0xFFFFFFFFu);
}

QTEST_MAIN(tst_SegmentDesign)
#include "tst_segmentdesign.moc"
