// A form made in Qt Designer with the three controls goes through uic; the
// widgets it creates carry the properties the form set. The form sets every
// property Designer offers, so that each one's uic setter is compiled here.

#include "ui_designer_form.h"

#include <QFile>
#include <QMetaProperty>
#include <QTest>
#include <QXmlStreamReader>

namespace {

/// The properties the form sets on each widget class.
QMap<QString, QSet<QString>> formProperties()
{
    QMap<QString, QSet<QString>> properties;
    QFile file(QStringLiteral(DC_DESIGNER_FORM_FILE));
    if (!file.open(QIODevice::ReadOnly))
        return properties;
    QXmlStreamReader reader(&file);
    QStringList elements; // the open elements, innermost last
    QStringList classes;  // the class of each open widget element
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isStartElement()) {
            const QString name = reader.name().toString();
            if (name == u"property" && !elements.isEmpty() && elements.last() == u"widget")
                properties[classes.last()].insert(reader.attributes().value(QLatin1String("name")).toString());
            if (name == u"widget")
                classes << reader.attributes().value(QLatin1String("class")).toString();
            elements << name;
        } else if (reader.isEndElement()) {
            if (elements.takeLast() == u"widget")
                classes.removeLast();
        }
    }
    return properties;
}

} // namespace

class tst_DesignerForm : public QObject
{
    Q_OBJECT

private slots:
    void formSetsEveryDesignableProperty_data();
    void formSetsEveryDesignableProperty();
    void segmentDisplay();
    void ledMeter();
    void signalStrength();

private:
    /// The form set up on a fresh widget.
    struct Form
    {
        QWidget widget;
        Ui::DesignerForm ui;
        Form() { ui.setupUi(&widget); }
    };
};

void tst_DesignerForm::formSetsEveryDesignableProperty_data()
{
    QTest::addColumn<const QMetaObject *>("metaObject");
    QTest::newRow("TSegmentDisplay") << &TSegmentDisplay::staticMetaObject;
    QTest::newRow("TLedMeter") << &TLedMeter::staticMetaObject;
    QTest::newRow("TSignalStrength") << &TSignalStrength::staticMetaObject;
}

// Every property of a control that Designer offers has a type its property
// editor edits (it shows no float, pointer or plain unsigned property), and
// the form sets it, so that uic's call of its setter compiles above.
void tst_DesignerForm::formSetsEveryDesignableProperty()
{
    QFETCH(const QMetaObject *, metaObject);
    const QSet<QString> set = formProperties().value(QString::fromLatin1(metaObject->className()));
    QVERIFY(!set.isEmpty());
    const QList<int> editable{QMetaType::Bool,    QMetaType::Int,        QMetaType::Double,
                              QMetaType::QString, QMetaType::QByteArray, QMetaType::QColor};
    for (int i = metaObject->propertyOffset(); i < metaObject->propertyCount(); ++i) {
        const QMetaProperty property = metaObject->property(i);
        if (!property.isDesignable() || !property.isWritable())
            continue;
        QVERIFY2(property.isEnumType() || editable.contains(property.metaType().id()),
                 qPrintable(QStringLiteral("%1 is a %2").arg(property.name(), property.typeName())));
        QVERIFY2(set.contains(QString::fromLatin1(property.name())), property.name());
    }
}

void tst_DesignerForm::segmentDisplay()
{
    Form form;
    const TSegmentDisplay *display = form.ui.segmentDisplay;
    QCOMPARE(display->Alignment(), TSegmentDisplay::taCenter);
    QCOMPARE(display->Text(), QByteArray("12:34"));
    QCOMPARE(display->Modules(), QStringLiteral("88:88"));
    QCOMPARE(display->Padding(), 6);
    QCOMPARE(display->GapRatio(), 0.25f);

    const TDesign *design = display->Design();
    QCOMPARE(design->ModuleRatio(), 2.0f);
    QCOMPARE(design->SegmentRatio(), 0.15f);
    QCOMPARE(design->TiltRatio(), 0.0f);
    QCOMPARE(design->SlitRatio(), 0.02f);
    QCOMPARE(design->EdgeRatio(), 0.1f);
    QCOMPARE(design->DarkVisible(), false);
    QCOMPARE(design->InnerGlow(), true);
    // $00BBGGRR: red in the low byte.
    QCOMPARE(design->BackgroundColor(), TGraphicsColor(0x302010));
    QCOMPARE(design->BrightColor(), TGraphicsColor(0x40FF40));
    QCOMPARE(design->DarkColor(), TGraphicsColor(0x004000));
    QCOMPARE(design->Style(), TDesign::ss80th);
}

void tst_DesignerForm::ledMeter()
{
    Form form;
    const TLedMeter *meter = form.ui.ledMeter;
    QCOMPARE(meter->BarCount(), 3);
    QCOMPARE(meter->SegmentSize(), 5);
    QCOMPARE(meter->GapSize(), 1);
    QCOMPARE(meter->Orientation(), TLedMeter::loHorizontal);
    QCOMPARE(meter->Style(), TLedMeter::lsBiDirectional);
    QCOMPARE(meter->AutoZero(), true);
    QCOMPARE(meter->AutoZeroInterval(), 120);
    QCOMPARE(meter->Level(), 0.75f);
    // The Rainbow scheme: six nodes up to 1, the first magenta.
    QCOMPARE(meter->ColorScheme(), 2);
    QCOMPARE(meter->ColorNodes()->Count(), 6);
    QCOMPARE(meter->ColorNodes()->Items(0)->OnColor(), TGraphicsColor(0xFF00FF));
    QCOMPARE(meter->PeakHold(), true);
    QCOMPARE(meter->PeakHoldTime(), 1500);
    QCOMPARE(meter->ClipLevel(), 0.9f);
    QCOMPARE(meter->ClipColor(), TGraphicsColor(0xFF00FF));
    QCOMPARE(meter->ClipResetOnClick(), true);
    QCOMPARE(meter->FallRate(), 2.5f);
    // The form set MinLevel, which the bi-directional style reads as -MaxLevel.
    QCOMPARE(meter->MinLevel(), -1.0f);
    TLedMeter normal;
    normal.setMinLevel(-0.5f);
    QCOMPARE(normal.MinLevel(), -0.5f);
}

void tst_DesignerForm::signalStrength()
{
    Form form;
    const TSignalStrength *signal = form.ui.signalStrength;
    QCOMPARE(signal->BarCount(), 5);
    QCOMPARE(signal->MinLevel(), -10.0f);
    QCOMPARE(signal->MaxLevel(), 10.0f);
    QCOMPARE(signal->Level(), 2.5f);
    QCOMPARE(signal->GapSize(), 3);
    QCOMPARE(signal->OnColor(), TGraphicsColor(0x0080FF));
    QCOMPARE(signal->OffColor(), TGraphicsColor(0x001020));
    QCOMPARE(signal->OnQColor(), QColor(255, 128, 0));
    QCOMPARE(signal->LitCount(), 3);
}

QTEST_MAIN(tst_DesignerForm)
#include "tst_designerform.moc"
