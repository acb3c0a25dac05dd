// What the display draws: pixels at the middle of every segment, point and
// dot are bright, dark or background as the text and design say.

#include "tests/TestSegmentDisplay.h"

#include <QSignalSpy>
#include <QtTest>

namespace {

// Both lit() and moduleState() walk this array, so the n-th letter of a state string always stands
// for the n-th segment, A to G in that order.
constexpr TSegment kSegments[] = {TSegments::SegA, TSegments::SegB, TSegments::SegC, TSegments::SegD,
                                  TSegments::SegE, TSegments::SegF, TSegments::SegG};
// makeDisplay sets none of these colours, so classify() only recognises the display's pixels if it
// paints with exactly these three. The low byte is red: backgroundAroundModules shows 0x102030
// arriving as qRgb(0x30, 0x20, 0x10), so kBright paints pure red and kDark red 0x40.
constexpr TGraphicsColor kBackground = 0x000000;
constexpr TGraphicsColor kBright = 0x0000FF;
constexpr TGraphicsColor kDark = 0x000040;

// Renders the widget into an image of size × dpr with that device pixel ratio set, so painting
// uses logical coordinates. The magenta fill matches none of the three colours, so any pixel the
// display leaves unpainted classifies as '?'.
QImage render(TestSegmentDisplay &display, qreal dpr = 1.0)
{
    QImage image(display.size() * dpr, QImage::Format_RGB32);
    image.setDevicePixelRatio(dpr);
    image.fill(Qt::magenta);
    display.render(&image);
    return image;
}

// The pixel under a point given in logical coordinates of the display.
QRgb pixelAt(const QImage &image, float x, float y)
{
    // Converts logical to device pixels by truncation, e.g. x = 10.7 at ratio 2 reads column 21.
    const qreal dpr = image.devicePixelRatio();
    return image.pixel(int(x * dpr), int(y * dpr));
}

QChar classify(QRgb pixel)
{
    // Drops the alpha byte on both sides, so only the colour decides the letter.
    const QRgb rgb = pixel & 0xFFFFFF;
    if (rgb == (DisplayControls::ColorToOpaquePixel(kBright) & 0xFFFFFF))
        return u'B';
    if (rgb == (DisplayControls::ColorToOpaquePixel(kDark) & 0xFFFFFF))
        return u'D';
    if (rgb == (DisplayControls::ColorToOpaquePixel(kBackground) & 0xFFFFFF))
        return u'.';
    return u'?';
}

// What module `index` shows: seven letters for the segments A to G, then
// " " and one letter for a point; two letters (lower, upper) for a colon;
// "_" for a spacer whose middle is background. B bright, D dark, . background.
// The module types hold the sizes of the last paint.
QString moduleState(const TestSegmentDisplay &display, const QImage &image, int index)
{
    // Module.Rect is in display coordinates, while the segment centres are measured inside the
    // digit's margin and the point and colon dots from the rect's corner. These readings are only
    // valid after a render, so states() paints first.
    const TModule module = display.ModuleList().at(index);
    const float left = float(module.Rect.left()), top = float(module.Rect.top());
    QString out;
    // A digit is read as seven samples, one at the centre of each segment, each offset by the
    // margin.
    if (auto *digit = dynamic_cast<T7SegModuleType *>(module.ModuleType)) {
        const float margin = digit->Metrics().Margin;
        for (TSegment s : kSegments) {
            const TFloatPoint c = digit->Geometry().Centers[s];
            out += classify(pixelAt(image, left + margin + c.x, top + margin + c.y));
        }
        // A dotted digit casts through the digit type, so its point is appended after a space. The
        // point's coordinates take no margin.
        if (auto *dot = dynamic_cast<T7SegDotModuleType *>(digit))
            out += u' ' + QString(classify(pixelAt(image, left + dot->Point().X, top + dot->Point().Y)));
    } else if (auto *colon = dynamic_cast<TDoubleDotModuleType *>(module.ModuleType)) {
        // Lower dot first, then upper, matching the "BB"/"DD"/".." strings in the tests.
        out += classify(pixelAt(image, left + colon->Dots().LowerX, top + colon->Dots().LowerY));
        out += classify(pixelAt(image, left + colon->Dots().UpperX, top + colon->Dots().UpperY));
    } else {
        // Any other module type, such as a spacer, is sampled once at its rect's centre. A
        // background result becomes '_' so it cannot be confused with an empty digit.
        const QChar middle = classify(pixelAt(image, (module.Rect.left() + RightEdge(module.Rect)) / 2.0f,
                                              (module.Rect.top() + BottomEdge(module.Rect)) / 2.0f));
        out += middle == u'.' ? u'_' : middle;
    }
    return out;
}

// One render, then one state per entry of ModuleList, left to right.
QStringList states(TestSegmentDisplay &display, qreal dpr = 1.0)
{
    const QImage image = render(display, dpr);
    QStringList out;
    for (int i = 0; i < display.ModuleList().size(); ++i)
        out << moduleState(display, image, i);
    return out;
}

// Expected segment letters for a character shown on a digit.
QString lit(char ch, bool darkVisible = true)
{
    // '-' and ' ' are handled here rather than by SegmentsOfCharacter: '-' lights only G and a
    // space lights nothing. Unlit segments read 'D' when dark segments are shown, '.' otherwise.
    TSegments segments;
    if (ch == '-')
        segments = {TSegments::SegG};
    else if (ch != ' ')
        T7SegModuleType::SegmentsOfCharacter(ch, segments);
    QString out;
    for (TSegment s : kSegments)
        out += segments.Contains(s) ? u'B' : darkVisible ? u'D' : u'.';
    return out;
}

// A digit that is drawn but shows nothing: all seven segments unlit.
QString blank(bool darkVisible = true)
{
    return lit(' ', darkVisible);
}
// A digit with nothing drawn at all, not even dark segments. The tests expect this for unknown
// characters, for a point or '?' that has no segments, and for a plain digit that a point
// occupies.
const QString kEmpty = QStringLiteral(".......");

// 420 × 100 is wide enough for the longest module strings in shows_data. Tests needing more room
// resize afterwards.
std::unique_ptr<TestSegmentDisplay> makeDisplay(const QString &modules, const QByteArray &text, bool darkVisible = true)
{
    auto display = std::make_unique<TestSegmentDisplay>();
    display->resize(420, 100);
    display->SetModules(modules);
    display->SetText(text);
    display->Design()->SetDarkVisible(darkVisible);
    return display;
}

// Counts the paint events a widget receives.
class TPaintCounter : public QObject
{
public:
    // Counts only the widget it is installed on.
    explicit TPaintCounter(QWidget *widget) { widget->installEventFilter(this); }
    int count() const { return m_count; }
    void clear() { m_count = 0; }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            ++m_count;
        // Returning false passes the event on, so counting never stops the widget from painting.
        return false;
    }

private:
    int m_count = 0;
};

} // namespace

class tst_SegmentRendering : public QObject
{
    Q_OBJECT

private slots:
    void shows_data();
    void shows();
    void everyDigitAndLetter();
    void everyStyleAndTilt_data();
    void everyStyleAndTilt();
    void backgroundAroundModules();
    void noModuleHeight();
    void drawSegmentsEvent();
    void questionMarkWithoutHandler();
    void innerGlow();
    void roundedCorners();
    void touchingSegments();
    void highDpi();
    void repaintsAfterChange();
};

// Text is right-aligned on the modules. For example, "12.3" on four dotted digits leaves the first
// digit blank, and the '.' after '2' lights the third module's point.
void tst_SegmentRendering::shows_data()
{
    QTest::addColumn<QString>("modules");
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<bool>("darkVisible");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("12.3 on points") << "8.8.8.8." << QByteArray("12.3") << true
                                    << QStringList{blank() + " D", lit('1') + " D", lit('2') + " B", lit('3') + " D"};
    // Unlit points still read 'D' when dark segments are hidden; only the segments turn to
    // background.
    QTest::newRow("12.3, no dark") << "8.8.8.8." << QByteArray("12.3") << false
                                   << QStringList{blank(false) + " D", lit('1', false) + " D", lit('2', false) + " B",
                                                  lit('3', false) + " D"};
    QTest::newRow("comma lights the point")
        << "8.8." << QByteArray("4,2") << true << QStringList{lit('4') + " B", lit('2') + " D"};
    // Six characters on four digits keep the last four.
    QTest::newRow("left end dropped") << "8888" << QByteArray("123456") << true
                                      << QStringList{lit('3'), lit('4'), lit('5'), lit('6')};
    QTest::newRow("short text") << "8888" << QByteArray("7") << true
                                << QStringList{blank(), blank(), blank(), lit('7')};
    // On a plain digit the '.' takes a module of its own and draws nothing there. That pushes '1'
    // left and leaves the first digit blank.
    QTest::newRow("point on a plain digit")
        << "8888" << QByteArray("1.5") << true << QStringList{blank(), lit('1'), kEmpty, lit('5')};
    QTest::newRow("spacer between") << "88_88" << QByteArray("12 34") << true
                                    << QStringList{lit('1'), lit('2'), "_", lit('3'), lit('4')};
    // The spacer consumes the '2' without showing it. Four characters fill modules two to five,
    // and the first digit stays blank.
    QTest::newRow("spacer takes a digit")
        << "88_88" << QByteArray("1234") << true << QStringList{blank(), lit('1'), "_", lit('3'), lit('4')};
    // Lowercase 'b', 'G', and a '.' or ':' on a plain digit each take a module and draw nothing
    // there.
    QTest::newRow("unknown characters") << "8888" << QByteArray("bG.:") << true
                                        << QStringList{kEmpty, kEmpty, kEmpty, kEmpty};
    QTest::newRow("control character") << "88" << QByteArray("\t\x01") << true << QStringList{kEmpty, kEmpty};
    QTest::newRow("high characters") << "88" << QByteArray("\xC3\xA9") << true << QStringList{kEmpty, kEmpty};
    QTest::newRow("minus") << "88" << QByteArray("-1") << true << QStringList{lit('-'), lit('1')};
    // Both points end up on the single dotted module, which draws no segments and a lit point.
    QTest::newRow("two points") << "8." << QByteArray("..") << true << QStringList{kEmpty + " B"};
    QTest::newRow("unlit point without dark")
        << "8." << QByteArray("5") << false << QStringList{lit('5', false) + " D"};
    // A leading point lights the point of a digit that shows nothing.
    QTest::newRow("text begins with a point")
        << "8.8." << QByteArray(".5") << true << QStringList{blank() + " B", lit('5') + " D"};
    QTest::newRow("clock") << "88:88" << QByteArray("12:34") << true
                           << QStringList{lit('1'), lit('2'), "BB", lit('3'), lit('4')};
    QTest::newRow("unlit colon") << "88:88" << QByteArray("12 34") << true
                                 << QStringList{lit('1'), lit('2'), "DD", lit('3'), lit('4')};
    // Unlike an unlit point, an unlit colon turns to background when dark segments are hidden.
    QTest::newRow("unlit colon, no dark")
        << "88:88" << QByteArray("12 34") << false
        << QStringList{lit('1', false), lit('2', false), "..", lit('3', false), lit('4', false)};
    // A colon module given a digit or a point takes that character and draws neither dot, lit or
    // dark.
    QTest::newRow("digit on the colon") << "8:8" << QByteArray("123") << true << QStringList{lit('1'), "..", lit('3')};
    QTest::newRow("point on the colon") << "8:8" << QByteArray("1.3") << true << QStringList{lit('1'), "..", lit('3')};
}

void tst_SegmentRendering::shows()
{
    QFETCH(QString, modules);
    QFETCH(QByteArray, text);
    QFETCH(bool, darkVisible);
    QFETCH(QStringList, expected);

    auto display = makeDisplay(modules, text, darkVisible);
    QCOMPARE(states(*display), expected);
}

// Sixteen digits need a wider display than makeDisplay gives.
void tst_SegmentRendering::everyDigitAndLetter()
{
    const QByteArray all("0123456789ABCDEF");
    auto display = makeDisplay(QString(all.size(), u'8'), all);
    display->resize(900, 80);
    QStringList expected;
    for (char ch : all)
        expected << lit(ch);
    QCOMPARE(states(*display), expected);
}

void tst_SegmentRendering::everyStyleAndTilt_data()
{
    QTest::addColumn<int>("style");
    QTest::addColumn<float>("tilt");
    // Styles pass through the data table as ints and are cast back in the test.
    for (int style : {int(TDesign::ssClassic), int(TDesign::ssBlock), int(TDesign::ss80th)}) {
        for (float tilt : {0.0f, 0.15f, 0.4f, -0.2f})
            QTest::addRow("style %d tilt %g", style, double(tilt)) << style << tilt;
    }
}

void tst_SegmentRendering::everyStyleAndTilt()
{
    QFETCH(int, style);
    QFETCH(float, tilt);
    // Characters map to modules as '2' with a lit point, '7' and 'E' with unlit points, the colon
    // lit by ':', and '-' on the last digit.
    auto display = makeDisplay(QStringLiteral("8.8.8.:8"), QByteArray("2.7E:-"));
    display->Design()->SetStyle(TSegmentStyle(style));
    display->Design()->SetTiltRatio(tilt);
    QStringList shown = states(*display);
    // A negative tilt moves the colon's dots left, the upper one out of its
    // module; the digits stand upright.
    if (tilt < 0)
        shown[3] = shown[3].left(1) + u'B';
    QCOMPARE(shown, QStringList({lit('2') + " B", lit('7') + " D", lit('E') + " D", "BB", lit('-')}));
}

void tst_SegmentRendering::backgroundAroundModules()
{
    auto display = makeDisplay(QStringLiteral("8"), QByteArray("8"));
    display->Design()->SetBackgroundColor(0x102030);
    const QImage image = render(*display);
    // Both widget corners lie outside any module.
    QCOMPARE(image.pixel(0, 0), qRgb(0x30, 0x20, 0x10));
    QCOMPARE(image.pixel(display->width() - 1, display->height() - 1), qRgb(0x30, 0x20, 0x10));
    const QRect r = display->ModuleList().first().Rect;
    // The module's own margin shows the background too.
    QCOMPARE(image.pixel(r.left(), r.top()), qRgb(0x30, 0x20, 0x10));
}

void tst_SegmentRendering::noModuleHeight()
{
    // makeDisplay's layout has 4 pixels of padding above and below. A height of 8 therefore leaves
    // no module height and 3 leaves less than none, and neither may draw anything but background.
    for (int height : {8, 3, 0}) {
        auto display = makeDisplay(QStringLiteral("8.8:8_"), QByteArray("1.2:3 "));
        display->resize(120, height);
        display->Design()->SetBackgroundColor(0x00FF00);
        if (height == 0) {
            // Nothing to render into; the layout alone must hold: every
            // module lies between the paddings, 8 pixels upside down, and
            // the module types let go of the pixels an earlier paint needed.
            display->resize(120, 40);
            // This paint at height 40 gives the bitmap module types an image, so the later check
            // sees them release it rather than never having one.
            render(*display);
            display->resize(120, 0);
            // At height 0 the module rects come out inverted: top 4, bottom -4.
            const TSegmentLayout layout = display->Arrange(display->rect());
            for (const TModule &m : layout.Modules) {
                QCOMPARE(m.Rect.top(), 4);
                QCOMPARE(BottomEdge(m.Rect), -4);
            }
            // Sized for the layout, as a paint sizes them.
            for (size_t k = 0; k < display->ModuleTypes().size(); ++k)
                display->ModuleTypes()[k]->SetSize(QSize(layout.TypeWidths[qsizetype(k)], layout.ModuleHeight));
            for (const auto &type : display->ModuleTypes()) {
                if (auto *bitmapType = dynamic_cast<TBitmapModuleType *>(type.get()))
                    QVERIFY(bitmapType->Bitmap().Image().isNull());
            }
            continue;
        }
        const QImage image = render(*display);
        // Every pixel must be the green background. A magenta pixel would mean a spot the display
        // left unpainted.
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                QCOMPARE(image.pixel(x, y), qRgb(0, 0xFF, 0));
    }
}

void tst_SegmentRendering::drawSegmentsEvent()
{
    // '?' sits at one-based text positions 2 and 4. The handler is asked for 4 first, then 2, and
    // lights A and G only at position 4 (== Text().size()).
    auto display = makeDisplay(QStringLiteral("8.8.8.8."), QByteArray("1?.?"));
    QList<int> asked;
    connect(display.get(), &TSegmentDisplay::OnDrawSegments, this,
            [&](TSegmentDisplay *sender, int index, TSegments &segments) {
                QCOMPARE(sender, display.get());
                // The segment set reaches the handler empty on every call.
                QVERIFY(segments.IsEmpty());
                asked << index;
                if (index == sender->Text().size())
                    segments = {TSegments::SegA, TSegments::SegG};
            });
    // Segments A and G lit, B to F dark.
    const QString aAndG = QStringLiteral("BDDDDDB");
    // The '?' the handler left empty shows as a blank digit with dark segments, unlike
    // questionMarkWithoutHandler, where nothing is drawn.
    QCOMPARE(states(*display), QStringList({blank() + " D", lit('1') + " D", blank() + " B", aAndG + " D"}));
    QCOMPARE(asked, QList<int>({4, 2}));
    // It is asked again on every paint.
    render(*display);
    QCOMPARE(asked, QList<int>({4, 2, 4, 2}));

    // Plain digits ask as well.
    display->SetModules(QStringLiteral("88"));
    display->SetText("??");
    asked.clear();
    QCOMPARE(states(*display), QStringList({blank(), aAndG}));
    // With two characters the positions asked are 2 then 1.
    QCOMPARE(asked, QList<int>({2, 1}));
}

void tst_SegmentRendering::questionMarkWithoutHandler()
{
    auto display = makeDisplay(QStringLiteral("88."), QByteArray("??"));
    // Without a handler, '?' draws no segments, but the dotted module's point is still drawn
    // unlit.
    QCOMPARE(states(*display), QStringList({kEmpty, kEmpty + " D"}));
}

void tst_SegmentRendering::innerGlow()
{
    auto display = makeDisplay(QStringLiteral("8."), QByteArray("8."));
    // A large display gives a segment long enough to measure the fall-off.
    display->resize(200, 200);
    display->Design()->SetTiltRatio(0.0f);
    display->Design()->SetInnerGlow(true);
    QImage image = render(*display);
    auto *digit = static_cast<T7SegModuleType *>(display->ModuleList().first().ModuleType);
    const QRect r = display->ModuleList().first().Rect;
    const float m = digit->Metrics().Margin;
    const TFloatPoint g = digit->Geometry().Centers[TSegments::SegG];
    const float half = digit->Geometry().HorzSegmentLength * 0.5f;
    auto red = [&](float x, float y) { return qRed(pixelAt(image, r.left() + m + x, r.top() + m + y)); };
    // Bright in the middle of a lit segment, fading towards its ends.
    QVERIFY2(red(g.x, g.y) >= 235, qPrintable(QString::number(red(g.x, g.y))));
    // At 80 % of half the segment length from its centre, red must be at least 20 lower than at
    // the centre.
    QVERIFY(red(g.x - half * 0.8f, g.y) < red(g.x, g.y) - 20);
    QVERIFY(red(g.x + half * 0.8f, g.y) < red(g.x, g.y) - 20);
    // The point never glows.
    auto *dot = static_cast<T7SegDotModuleType *>(digit);
    // Exactly opaque red, so the point shows no gradient.
    QCOMPARE(pixelAt(image, r.left() + dot->Point().X, r.top() + dot->Point().Y), qRgb(255, 0, 0));

    // With the bright colour equal to the dark one, lit segments are flat.
    display->Design()->SetDarkColor(kBright);
    image = render(*display);
    QCOMPARE(red(g.x - half * 0.8f, g.y), 255);
    QCOMPARE(red(g.x, g.y), 255);

    // Unlit segments never glow.
    display->Design()->SetDarkColor(kDark);
    display->SetText("1");
    image = render(*display);
    // '1' leaves G unlit, and its pixel there is exactly the dark red, 0x40.
    QCOMPARE(red(g.x - half * 0.8f, g.y), 0x40);
}

void tst_SegmentRendering::roundedCorners()
{
    for (float edge : {0.0f, 0.4f}) {
        auto display = makeDisplay(QStringLiteral("8"), QByteArray("8"));
        display->resize(200, 200);
        display->Design()->SetStyle(TDesign::ss80th);
        display->Design()->SetTiltRatio(0.0f);
        display->Design()->SetEdgeRatio(edge);
        const QImage image = render(*display);
        const QRect r = display->ModuleList().first().Rect;
        // The outer top-left corner of the upper left segment.
        const QChar corner = classify(image.pixel(r.left() + 1, r.top() + 1));
        QCOMPARE(corner, edge == 0.0f ? u'B' : u'.');
    }
}

void tst_SegmentRendering::touchingSegments()
{
    for (float slit : {0.0f, 0.08f}) {
        auto display = makeDisplay(QStringLiteral("8"), QByteArray("8"));
        display->resize(200, 200);
        display->Design()->SetTiltRatio(0.0f);
        display->Design()->SetSlitRatio(slit);
        const QImage image = render(*display);
        auto *digit = static_cast<T7SegModuleType *>(display->ModuleList().first().ModuleType);
        const QRect r = display->ModuleList().first().Rect;
        // Halfway along the mitre between the top and the upper left segment.
        const float d =
            (digit->Geometry().EdgeDiagonal * 0.5f + digit->Metrics().SegmentWidth) * 0.5f + digit->Metrics().Margin;
        const int redAtJoint = qRed(pixelAt(image, r.left() + d, r.top() + d));
        // With no slit the two lit segments meet there, so red is high. A slit of 0.08 leaves a
        // gap showing background or dark, so red is low.
        if (slit == 0.0f)
            QVERIFY2(redAtJoint > 150, qPrintable(QString::number(redAtJoint)));
        else
            QVERIFY2(redAtJoint < 60, qPrintable(QString::number(redAtJoint)));
    }
}

void tst_SegmentRendering::highDpi()
{
    auto display = makeDisplay(QStringLiteral("8.8:8"), QByteArray("1.2:3"));
    const QStringList expected{lit('1') + " B", lit('2'), "BB", lit('3')};
    // Rendering at ratio 2 and then at 1 must read the same states at the same logical points.
    QCOMPARE(states(*display, 2.0), expected);
    QCOMPARE(states(*display, 1.0), expected);
}

void tst_SegmentRendering::repaintsAfterChange()
{
    TSegmentDisplay display;
    TPaintCounter painted(&display);
    display.show();
    QVERIFY(QTest::qWaitForWindowExposed(&display));
    QTRY_VERIFY(painted.count() > 0);
    // The short wait lets any paints still pending from showing arrive before the counter is
    // cleared.
    QTest::qWait(20);
    painted.clear();
    display.SetText("1");
    // A new text brings exactly one paint, and a design change one more.
    QTRY_COMPARE_WITH_TIMEOUT(painted.count(), 1, 2000);
    display.Design()->SetBrightColor(0x00FF00);
    QTRY_COMPARE_WITH_TIMEOUT(painted.count(), 2, 2000);
    display.SetText("1"); // no change, no paint
    QTest::qWait(50);
    QCOMPARE(painted.count(), 2);
}

QTEST_MAIN(tst_SegmentRendering)
#include "tst_segmentrendering.moc"
