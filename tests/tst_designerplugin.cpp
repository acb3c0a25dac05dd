// The Qt Designer plugin as Designer meets it: loaded from its file, it lists
// the three controls, each of which it creates, draws as an icon and
// describes with texts and a new instance's XML.

#include <QPluginLoader>
#include <QTest>
#include <QWidget>
#include <QXmlStreamReader>
#include <QtUiPlugin/QDesignerCustomWidgetCollectionInterface>

#include <memory>

namespace {

struct DomWidget
{
    QString className;
    QString name;
    QRect geometry;
    bool valid = false;
};

/// The first widget element of a domXml text, with its geometry property;
/// invalid when the text is not well-formed XML with a <ui> root.
DomWidget parseDomXml(const QString &xml)
{
    DomWidget widget;
    QXmlStreamReader reader(xml);
    if (!reader.readNextStartElement() || reader.name() != u"ui")
        return widget;
    QString property;
    int x = 0, y = 0, width = 0, height = 0;
    while (!reader.atEnd()) {
        reader.readNext();
        if (!reader.isStartElement())
            continue;
        const auto name = reader.name();
        if (name == u"widget" && widget.className.isEmpty()) {
            widget.className = reader.attributes().value(QLatin1String("class")).toString();
            widget.name = reader.attributes().value(QLatin1String("name")).toString();
        } else if (name == u"property") {
            property = reader.attributes().value(QLatin1String("name")).toString();
        } else if (property == u"geometry" && name == u"x") {
            x = reader.readElementText().toInt();
        } else if (property == u"geometry" && name == u"y") {
            y = reader.readElementText().toInt();
        } else if (property == u"geometry" && name == u"width") {
            width = reader.readElementText().toInt();
        } else if (property == u"geometry" && name == u"height") {
            height = reader.readElementText().toInt();
        }
    }
    widget.geometry = QRect(x, y, width, height);
    widget.valid = !reader.hasError();
    return widget;
}

} // namespace

class tst_DesignerPlugin : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void listsTheControls();
    void describesEachControl_data();
    void describesEachControl();

private:
    QDesignerCustomWidgetInterface *widget(const QString &name) const;

    QPluginLoader m_loader{QStringLiteral(DC_DESIGNER_PLUGIN_FILE)};
    QDesignerCustomWidgetCollectionInterface *m_collection = nullptr;
};

void tst_DesignerPlugin::initTestCase()
{
    QObject *instance = m_loader.instance();
    QVERIFY2(instance, qPrintable(m_loader.errorString()));
    m_collection = qobject_cast<QDesignerCustomWidgetCollectionInterface *>(instance);
    QVERIFY(m_collection);
    // Designer finds a plugin by its interface id in the metadata.
    QCOMPARE(m_loader.metaData().value(u"IID").toString(),
             QStringLiteral(QDesignerCustomWidgetCollectionInterface_iid));
}

QDesignerCustomWidgetInterface *tst_DesignerPlugin::widget(const QString &name) const
{
    for (QDesignerCustomWidgetInterface *w : m_collection->customWidgets()) {
        if (w->name() == name)
            return w;
    }
    return nullptr;
}

void tst_DesignerPlugin::listsTheControls()
{
    QStringList names;
    for (QDesignerCustomWidgetInterface *w : m_collection->customWidgets())
        names << w->name();
    QCOMPARE(names, (QStringList{"TSegmentDisplay", "TLedMeter", "TSignalStrength"}));
}

void tst_DesignerPlugin::describesEachControl_data()
{
    QTest::addColumn<QString>("className");
    QTest::addColumn<QString>("includeFile");
    QTest::addColumn<QSize>("defaultSize");

    QTest::newRow("segment display") << "TSegmentDisplay"
                                     << "controls/SegmentDisplay.h" << QSize(124, 48);
    QTest::newRow("LED meter") << "TLedMeter"
                               << "controls/LedMeter.h" << QSize(20, 100);
    QTest::newRow("signal strength") << "TSignalStrength"
                                     << "controls/SignalStrength.h" << QSize(32, 32);
}

void tst_DesignerPlugin::describesEachControl()
{
    QFETCH(QString, className);
    QFETCH(QString, includeFile);
    QFETCH(QSize, defaultSize);

    QDesignerCustomWidgetInterface *w = widget(className);
    QVERIFY(w);
    QCOMPARE(w->group(), QStringLiteral("Display Controls"));
    QCOMPARE(w->includeFile(), includeFile);
    QVERIFY(!w->isContainer());
    QVERIFY(w->toolTip().size() > 10);
    QVERIFY(w->whatsThis().size() > w->toolTip().size());

    // Created with a parent, the control is of the class Designer lists.
    QWidget parent;
    QWidget *control = w->createWidget(&parent);
    QVERIFY(control);
    QCOMPARE(control->parentWidget(), &parent);
    QCOMPARE(control->metaObject()->className(), className);
    QCOMPARE(control->size(), defaultSize);

    // The XML of a new instance names the class, a valid object name and the
    // control's own default size.
    const DomWidget dom = parseDomXml(w->domXml());
    QVERIFY2(dom.valid, qPrintable(w->domXml()));
    QCOMPARE(dom.className, className);
    QVERIFY(!dom.name.isEmpty() && dom.name.front().isLower());
    QCOMPARE(dom.geometry, QRect(QPoint(0, 0), defaultSize));

    // The icon is the control drawn by itself: not empty, and not one colour.
    const QIcon icon = w->icon();
    QVERIFY(!icon.isNull());
    const QImage image = icon.pixmap(32, 32).toImage().convertToFormat(QImage::Format_ARGB32);
    QVERIFY(!image.isNull());
    QSet<QRgb> colors;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            colors.insert(image.pixel(x, y));
    }
    QVERIFY2(colors.size() >= 3, qPrintable(QString::number(colors.size())));
}

QTEST_MAIN(tst_DesignerPlugin)
#include "tst_designerplugin.moc"
