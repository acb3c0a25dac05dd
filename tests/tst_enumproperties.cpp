// Enumeration properties take only values of their enumeration. Forms,
// settings and scripts pass plain integers: a value outside the enumeration,
// through setProperty or through the setter, changes nothing and makes no
// notice, and every value inside it is taken.

#include "controls/LedMeter.h"
#include "controls/SegmentDisplay.h"

#include <QMetaEnum>
#include <QSignalSpy>
#include <QtTest>

#include <climits>
#include <functional>
#include <memory>

namespace {

// One enumeration property of a fresh control: how to write it through its
// setter, how to read it, and how many notices the control has made.
struct EnumProperty
{
    std::unique_ptr<QWidget> owner;
    QObject *object = nullptr; // the object that has the property
    std::function<void(int)> set;
    std::function<int()> get;
    QMetaEnum values; // the property's enumeration
    std::unique_ptr<QSignalSpy> notices;
};

EnumProperty makeProperty(const QByteArray &name)
{
    EnumProperty p;
    if (name == "TLedMeter.Orientation" || name == "TLedMeter.Style") {
        auto *meter = new TLedMeter;
        p.owner.reset(meter);
        p.object = meter;
        p.notices = std::make_unique<QSignalSpy>(meter, &TLedMeter::OnChange);
        if (name.endsWith("Orientation")) {
            p.set = [meter](int v) { meter->SetOrientation(TOrientation(v)); };
            p.get = [meter] { return int(meter->Orientation()); };
            p.values = QMetaEnum::fromType<TOrientation>();
        } else {
            p.set = [meter](int v) { meter->SetStyle(TStyle(v)); };
            p.get = [meter] { return int(meter->Style()); };
            p.values = QMetaEnum::fromType<TStyle>();
        }
    } else {
        auto *display = new TSegmentDisplay;
        p.owner.reset(display);
        // The display reports changes of its design too.
        p.notices = std::make_unique<QSignalSpy>(display, &TSegmentDisplay::OnChanged);
        if (name == "TSegmentDisplay.Alignment") {
            p.object = display;
            p.set = [display](int v) { display->SetAlignment(TSegmentDisplay::TAlignment(v)); };
            p.get = [display] { return int(display->Alignment()); };
            p.values = QMetaEnum::fromType<TAlignment>();
        } else {
            TDesign *design = display->Design();
            p.object = design;
            p.set = [design](int v) { design->SetStyle(TSegmentStyle(v)); };
            p.get = [design] { return int(design->Style()); };
            p.values = QMetaEnum::fromType<TSegmentStyle>();
        }
    }
    return p;
}

const char *const kProperties[] = {"TLedMeter.Orientation", "TLedMeter.Style", "TSegmentDisplay.Alignment",
                                   "TDesign.Style"};

QByteArray propertyName(const QByteArray &name)
{
    return name.mid(name.indexOf('.') + 1);
}

} // namespace

class tst_EnumProperties : public QObject
{
    Q_OBJECT

private slots:
    void outsideTheEnumeration_data();
    void outsideTheEnumeration();
    void everyValueInside_data();
    void everyValueInside();
    void segmentsOutsideTheEnumeration();
};

void tst_EnumProperties::outsideTheEnumeration_data()
{
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<QByteArray>("which"); // "-1", "one past the last", "INT_MIN" or "INT_MAX"
    QTest::addColumn<bool>("throughSetProperty");
    for (const char *name : kProperties)
        for (const char *which : {"-1", "one past the last", "INT_MIN", "INT_MAX"})
            for (bool viaProperty : {true, false})
                QTest::addRow("%s %s %s", name, which, viaProperty ? "setProperty" : "setter")
                    << QByteArray(name) << QByteArray(which) << viaProperty;
}

void tst_EnumProperties::outsideTheEnumeration()
{
    QFETCH(QByteArray, name);
    QFETCH(QByteArray, which);
    QFETCH(bool, throughSetProperty);
    EnumProperty p = makeProperty(name);
    const QMetaEnum e = p.values;
    QVERIFY(e.isValid());
    const int value = which == "-1" ? -1
        : which == "INT_MIN"        ? INT_MIN
        : which == "INT_MAX"        ? INT_MAX
                                    : e.value(e.keyCount() - 1) + 1;
    QVERIFY(!e.valueToKey(value));

    const int before = p.get();
    const QSize size = p.owner->size();
    if (throughSetProperty)
        p.object->setProperty(propertyName(name).constData(), value);
    else
        p.set(value);
    QCOMPARE(p.get(), before);
    QCOMPARE(p.notices->count(), 0);
    QCOMPARE(p.owner->size(), size); // an orientation would have swapped width and height
    QCOMPARE(p.object->property(propertyName(name).constData()).toInt(), before);
}

void tst_EnumProperties::everyValueInside_data()
{
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<bool>("throughSetProperty");
    for (const char *name : kProperties)
        for (bool viaProperty : {true, false})
            QTest::addRow("%s %s", name, viaProperty ? "setProperty" : "setter") << QByteArray(name) << viaProperty;
}

void tst_EnumProperties::everyValueInside()
{
    QFETCH(QByteArray, name);
    QFETCH(bool, throughSetProperty);
    EnumProperty p = makeProperty(name);
    const QMetaEnum e = p.values;
    // Every value but the current one, then back to it: one notice each.
    const int start = p.get();
    int expected = 0;
    QList<int> values;
    for (int i = 0; i < e.keyCount(); ++i)
        if (e.value(i) != start)
            values.append(e.value(i));
    values.append(start);
    for (int value : values) {
        if (throughSetProperty)
            QVERIFY(p.object->setProperty(propertyName(name).constData(), value));
        else
            p.set(value);
        QCOMPARE(p.get(), value);
        QCOMPARE(p.notices->count(), ++expected);
    }
    // By name, as a form stores it.
    QVERIFY(p.object->setProperty(propertyName(name).constData(), QString::fromLatin1(e.key(0))));
    QCOMPARE(p.get(), e.value(0));
}

void tst_EnumProperties::segmentsOutsideTheEnumeration()
{
    // A set of segments holds TSegments::SegA to TSegments::SegG only: other values are left out.
    TSegments s{TSegments::SegA, TSegments::SegG};
    for (int value : {-1, int(TSegments::SegG) + 1, 31, 32, INT_MIN, INT_MAX}) {
        s.Include(TSegment(value));
        QVERIFY(!s.Contains(TSegment(value)));
        s.Exclude(TSegment(value));
        QCOMPARE(s, (TSegments{TSegments::SegA, TSegments::SegG}));
    }
    QCOMPARE(s.Mask(), 0x41u);
    QCOMPARE((TSegments{TSegment(7), TSegments::SegB}).Mask(), 0x2u);
}

QTEST_MAIN(tst_EnumProperties)
#include "tst_enumproperties.moc"
