// Measuring the module types: widths, drawing sizes, segment outlines,
// point and colon positions.

#include "controls/SegmentDisplay.h"

#include <QtTest>
#include <cmath>

namespace {

constexpr TSegment kSegments[] = {SegA, SegB, SegC, SegD, SegE, SegF, SegG};

float distance(TPointF a, TPointF b) { return std::hypot(a.x - b.x, a.y - b.y); }

} // namespace

class tst_SegmentGeometry : public QObject
{
    Q_OBJECT

private slots:
    void widths_data();
    void widths();
    void drawingSizes();
    void limitedDrawingSizes();
    void negativeTilt();
    void classicOutline();
    void roundedOutline();
    void mirroredSegments_data();
    void mirroredSegments();
    void segmentLengths_data();
    void segmentLengths();
    void tiltShearsPointsAndCentres();
    void pointAndColonPositions();
    void characterTable();
};

// Module widths by type, module height and design.
void tst_SegmentGeometry::widths_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<int>("height");
    QTest::addColumn<float>("moduleRatio");
    QTest::addColumn<float>("segmentRatio");
    QTest::addColumn<float>("tiltRatio");
    QTest::addColumn<int>("width");

    QTest::newRow("spacer 40") << "_" << 40 << 1.8f << 0.125f << 0.15f << 22;
    QTest::newRow("spacer ratio 1.6") << "_" << 40 << 1.6f << 0.125f << 0.15f << 25;
    QTest::newRow("spacer tie to even") << "_" << 45 << 2.0f << 0.125f << 0.15f << 22;
    QTest::newRow("digit 48") << "8" << 48 << 1.8f << 0.125f << 0.15f << 34;
    QTest::newRow("digit 102") << "8" << 102 << 1.8f << 0.125f << 0.15f << 72;
    QTest::newRow("digit upright") << "8" << 48 << 1.8f << 0.125f << 0.0f << 27;
    QTest::newRow("digit leaning left") << "8" << 48 << 1.8f << 0.125f << -0.2f << 27;
    QTest::newRow("digit 0") << "8" << 0 << 1.8f << 0.125f << 0.15f << 0;
    QTest::newRow("point digit 48") << "8." << 48 << 1.8f << 0.125f << 0.15f << 34;
    QTest::newRow("point digit 102") << "8." << 102 << 1.8f << 0.125f << 0.15f << 73;
    QTest::newRow("point digit 40") << "8." << 40 << 1.8f << 0.125f << 0.15f << 29;
    QTest::newRow("colon 48") << ":" << 48 << 1.8f << 0.125f << 0.15f << 12;
    QTest::newRow("colon 102") << ":" << 102 << 1.8f << 0.125f << 0.15f << 25;
    // The colon follows the segment width, not the module ratio.
    QTest::newRow("colon, other module ratio") << ":" << 48 << 3.0f << 0.125f << 0.15f << 12;
    QTest::newRow("colon, other segment ratio") << ":" << 48 << 1.8f << 0.25f << 0.15f << 20;
}

void tst_SegmentGeometry::widths()
{
    QFETCH(QString, code);
    QFETCH(int, height);
    QFETCH(float, moduleRatio);
    QFETCH(float, segmentRatio);
    QFETCH(float, tiltRatio);
    QFETCH(int, width);

    TSegmentDisplay display;
    display.Design()->SetModuleRatio(moduleRatio);
    display.Design()->SetSegmentRatio(segmentRatio);
    display.Design()->SetTiltRatio(tiltRatio);
    for (const auto &type : display.ModuleTypes()) {
        if (type->GetModuleCode() == code) {
            QCOMPARE(type->CalcWidth(height), width);
            return;
        }
    }
    QFAIL("no such module type");
}

void tst_SegmentGeometry::drawingSizes()
{
    TDesign design;
    T7SegModuleType digit(&design);
    QCOMPARE(digit.CalcWidth(40), 22 + 6);
    QCOMPARE(digit.Margin(), 1.0f);
    QCOMPARE(digit.InnerHeight(), 38.0f);
    QCOMPARE(digit.InnerWidth(), 40.0f / 1.8f - 2.0f);
    QCOMPARE(digit.TiltOffset(), 38.0f * 0.15f);
    QCOMPARE(digit.Tilt(), 0.15f);
    QCOMPARE(digit.SegmentWidth(), 4.75f);
    QCOMPARE(digit.SlitWidth(), 38.0f * 0.015f);
    QCOMPARE(digit.EdgeWidth(), 4.75f);
    QCOMPARE(digit.EdgeDiagonal(), float(double(4.75f) / std::sqrt(2.0)));
    QCOMPARE(digit.SlitDiagonal(), float(double(38.0f * 0.015f) / std::sqrt(2.0)));
}

void tst_SegmentGeometry::limitedDrawingSizes()
{
    TDesign design;
    T7SegModuleType digit(&design);
    digit.CalcWidth(2);
    QCOMPARE(digit.InnerHeight(), 1.0f);
    QCOMPARE(digit.InnerWidth(), 1.0f);
    QCOMPARE(digit.CalcWidth(-50), -28 + 0);
    QCOMPARE(digit.InnerHeight(), 1.0f);

    // An empty module draws nothing and copies nothing.
    digit.SetSize({0, 0});
    QVERIFY(digit.Bitmap().Image().isNull() || digit.Bitmap().IsEmpty());
}

void tst_SegmentGeometry::negativeTilt()
{
    TDesign design;
    design.SetTiltRatio(-0.3f);
    T7SegModuleType digit(&design);
    digit.CalcWidth(48);
    QCOMPARE(digit.TiltOffset(), 0.0f);
    QCOMPARE(digit.Tilt(), -0.3f);
    // The digit stands upright: the top segment's outline is symmetric.
    const auto a = digit.SegmentPoints(SegA);
    QCOMPARE(a[0].x + a[1].x, digit.InnerWidth());
}

void tst_SegmentGeometry::classicOutline()
{
    TDesign design;
    design.SetTiltRatio(0.0f);
    T7SegModuleType digit(&design);
    digit.CalcWidth(48);
    const float H = digit.InnerHeight(), W = digit.InnerWidth(), S = digit.SegmentWidth();
    const float e = digit.EdgeDiagonal(), s = digit.SlitDiagonal();

    const auto a = digit.SegmentPoints(SegA);
    QCOMPARE(a.size(), size_t(6));
    QCOMPARE(a[0], (TPointF{S + s, S}));
    QCOMPARE(a[2], (TPointF{W - (e + s) * 0.5f, (e - s) * 0.5f}));
    QCOMPARE(a[3], (TPointF{W - e, 0.0f}));
    const auto f = digit.SegmentPoints(SegF);
    QCOMPARE(f[0], (TPointF{S, (H - S) * 0.5f - s}));
    QCOMPARE(f[5], (TPointF{S * 0.5f, H * 0.5f - s}));
    const auto g = digit.SegmentPoints(SegG);
    QCOMPARE(g[2], (TPointF{W - S * 0.5f - s, H * 0.5f}));

    // Neighbouring segments are exactly one slit apart along their diagonal.
    QVERIFY(qAbs(distance(a[5], f[2]) - digit.SlitWidth()) < 1e-5f);
    QVERIFY(qAbs(distance(g[5], f[5]) - digit.SlitWidth()) < 1e-5f);
}

void tst_SegmentGeometry::roundedOutline()
{
    TDesign design;
    design.SetTiltRatio(0.0f);
    design.SetStyle(ss80th);
    design.SetEdgeRatio(0.4f);
    T7SegModuleType digit(&design);
    digit.CalcWidth(64);
    const float H = digit.InnerHeight(), S = digit.SegmentWidth();
    const float e = digit.EdgeDiagonal(), s = digit.SlitDiagonal();

    // The outer corner of the upper left segment is a cubic curve from
    // (e/2, 0) to (0, e/2) whose control points lie a quarter of e from
    // the corner along the two edges.
    const auto f = digit.SegmentPoints(SegF);
    const TPointF expected[] = {{S, (H - s) * 0.5f}, {S, 0.0f},         {e * 0.5f, 0.0f},      {e * 0.25f, 0.0f},
                                {0.0f, e * 0.25f},   {0.0f, e * 0.5f},  {0.0f, (H - s) * 0.5f}};
    QCOMPARE(f.size(), std::size(expected));
    for (size_t k = 0; k < f.size(); ++k) {
        QVERIFY2(f[k] == expected[k], qPrintable(QStringLiteral("P%1 is (%2, %3), not (%4, %5)")
                                                     .arg(k)
                                                     .arg(double(f[k].x))
                                                     .arg(double(f[k].y))
                                                     .arg(double(expected[k].x))
                                                     .arg(double(expected[k].y))));
    }
}

void tst_SegmentGeometry::mirroredSegments_data()
{
    QTest::addColumn<int>("style");
    QTest::newRow("classic") << int(ssClassic);
    QTest::newRow("block") << int(ssBlock);
    QTest::newRow("80th") << int(ss80th);
}

// Upright, the digit is symmetric left to right and top to bottom: every
// outline point of one segment has its mirror image among the points of the
// mirrored segment.
void tst_SegmentGeometry::mirroredSegments()
{
    QFETCH(int, style);
    TDesign design;
    design.SetTiltRatio(0.0f);
    design.SetStyle(TSegmentStyle(style));
    T7SegModuleType digit(&design);
    digit.CalcWidth(60);
    const float H = digit.InnerHeight(), W = digit.InnerWidth();

    auto hasPoint = [](std::span<const TPointF> points, TPointF p) {
        return std::any_of(points.begin(), points.end(),
                           [p](TPointF q) { return qAbs(q.x - p.x) < 1e-4f && qAbs(q.y - p.y) < 1e-4f; });
    };
    struct Pair
    {
        TSegment from, to;
        bool mirrorX, mirrorY;
    };
    const Pair pairs[] = {{SegF, SegB, true, false}, {SegF, SegE, false, true}, {SegF, SegC, true, true},
                          {SegA, SegD, false, true}};
    for (const Pair &pair : pairs) {
        const auto from = digit.SegmentPoints(pair.from);
        const auto to = digit.SegmentPoints(pair.to);
        QCOMPARE(from.size(), to.size());
        for (TPointF p : from) {
            const TPointF m{pair.mirrorX ? W - p.x : p.x, pair.mirrorY ? H - p.y : p.y};
            QVERIFY2(hasPoint(to, m), qPrintable(QStringLiteral("segment %1 lacks (%2, %3)")
                                                     .arg(int(pair.to)).arg(m.x).arg(m.y)));
        }
    }
    const int expectedCount = style == ssClassic ? 6 : 4;
    QCOMPARE(digit.SegmentPoints(SegA).size(), size_t(expectedCount));
    QCOMPARE(digit.SegmentPoints(SegB).size(), size_t(style == ss80th ? 7 : expectedCount));
}

void tst_SegmentGeometry::segmentLengths_data()
{
    QTest::addColumn<int>("style");
    QTest::addColumn<float>("horizontal");
    QTest::addColumn<float>("vertical");

    // At module height 48, no tilt: H = 46, W = 24.666666, S = 5.75,
    // Sl = 0.69, Ed = 5.75.
    const float H = 46.0f, W = 48.0f / 1.8f - 2.0f, S = 5.75f, Sl = 46.0f * 0.015f, Ed = 5.75f;
    const float e = float(double(Ed) / 1.4142135623730951), s = float(double(Sl) / 1.4142135623730951);
    QTest::newRow("classic") << int(ssClassic) << (W - (e + s) * 0.5f) - ((e + s) * 0.5f)
                             << (H * 0.5f - s) - ((e + s) * 0.5f);
    QTest::newRow("block") << int(ssBlock) << (W - S - s) - (S + s) << (H - Sl) * 0.5f - Ed * 0.5f;
    QTest::newRow("80th") << int(ss80th) << (W - S - s) - (S + s) << (H - s) * 0.5f;
}

void tst_SegmentGeometry::segmentLengths()
{
    QFETCH(int, style);
    QFETCH(float, horizontal);
    QFETCH(float, vertical);
    TDesign design;
    design.SetTiltRatio(0.0f);
    design.SetStyle(TSegmentStyle(style));
    T7SegModuleType digit(&design);
    digit.CalcWidth(48);
    QCOMPARE(digit.HorzSegmentLength(), horizontal);
    QCOMPARE(digit.VertSegmentLength(), vertical);
}

void tst_SegmentGeometry::tiltShearsPointsAndCentres()
{
    TDesign upright;
    upright.SetTiltRatio(0.0f);
    TDesign tilted;
    T7SegModuleType a(&upright), b(&tilted);
    a.CalcWidth(48);
    b.CalcWidth(48);
    const float H = b.InnerHeight(), t = b.Tilt();
    for (TSegment seg : kSegments) {
        const auto p = a.SegmentPoints(seg);
        const auto q = b.SegmentPoints(seg);
        for (size_t i = 0; i < p.size(); ++i) {
            QCOMPARE(q[i].y, p[i].y);
            QCOMPARE(q[i].x, (H - p[i].y) * t + p[i].x);
        }
        const TPointF c = a.SegmentCenter(seg), d = b.SegmentCenter(seg);
        QCOMPARE(d.x, (H - c.y) * t + c.x);
    }
    // The bottom line stays, the top moves right by the tilt offset.
    QCOMPARE(b.SegmentPoints(SegD)[3].x, a.SegmentPoints(SegD)[3].x);
    QCOMPARE(b.SegmentPoints(SegA)[3].x, a.SegmentPoints(SegA)[3].x + b.TiltOffset());
    QCOMPARE(a.SegmentCenter(SegC), (TPointF{a.InnerWidth() - 5.75f * 0.5f, (3.0f * 46.0f) * 0.25f}));
}

void tst_SegmentGeometry::pointAndColonPositions()
{
    TDesign design;
    T7SegDotModuleType dot(&design);
    QCOMPARE(dot.CalcWidth(48), 34);
    const float H = 46.0f, S = 5.75f, W = 48.0f / 1.8f - 2.0f;
    QCOMPARE(dot.PointY(), H - S * 0.5f);
    QCOMPARE(dot.PointX(), (H - dot.PointY()) * 0.15f + (S * 0.5f + (S * 0.25f + W)));
    QCOMPARE(dot.PointSize(), S);

    // A negative tilt leaves the digit upright but moves the point left.
    design.SetTiltRatio(-0.2f);
    dot.CalcWidth(48);
    QCOMPARE(dot.PointX(), (S * 0.5f) * -0.2f + (S * 0.5f + (S * 0.25f + W)));

    TDesign plain;
    TDoubleDotModuleType colon(&plain);
    QCOMPARE(colon.CalcWidth(48), 12);
    QCOMPARE(colon.LowerDotY(), 31.625f);
    QCOMPARE(colon.UpperDotY(), 14.375f);
    QCOMPARE(colon.LowerDotX(), (H - 31.625f) * 0.15f + S * 0.5f);
    QCOMPARE(colon.UpperDotX(), (H - 14.375f) * 0.15f + S * 0.5f);
    QCOMPARE(colon.DotSize(), S);
}

void tst_SegmentGeometry::characterTable()
{
    const struct
    {
        char ch;
        std::uint32_t mask;
    } table[] = {{'0', 0x3F}, {'1', 0x06}, {'2', 0x5B}, {'3', 0x4F}, {'4', 0x66}, {'5', 0x6D},
                 {'6', 0x7D}, {'7', 0x07}, {'8', 0x7F}, {'9', 0x6F}, {'A', 0x77}, {'B', 0x7C},
                 {'C', 0x39}, {'D', 0x5E}, {'E', 0x79}, {'F', 0x71}};
    for (const auto &row : table) {
        TSegments segments;
        QVERIFY(T7SegModuleType::SegmentsOfCharacter(row.ch, segments));
        QCOMPARE(segments.Mask(), row.mask);
    }
    for (char ch : {'a', 'b', 'G', 'x', '-', ' ', '?', '.', ':'}) {
        TSegments segments;
        QVERIFY(!T7SegModuleType::SegmentsOfCharacter(ch, segments));
    }
    QCOMPARE((TSegments{SegB, SegC}).Mask(), 0x06u);
    QCOMPARE(TSegments::FromMask(0xFFFFFFFF).Mask(), 0x7Fu);
}

QTEST_MAIN(tst_SegmentGeometry)
#include "tst_segmentgeometry.moc"
