// Measuring the module types: widths, drawing sizes, segment outlines,
// point and colon positions.

#include "tests/TestSegmentDisplay.h"

#include <QtTest>
#include <cmath>

namespace {

// All seven segments in A to G order, for loops that visit every outline.
constexpr TSegment kSegments[] = {TSegments::SegA, TSegments::SegB, TSegments::SegC, TSegments::SegD,
                                  TSegments::SegE, TSegments::SegF, TSegments::SegG};

float distance(TFloatPoint a, TFloatPoint b)
{
    return std::hypot(a.x - b.x, a.y - b.y);
}

// A digit's drawing sizes and segment outlines for one module height and design.
class TDigit
{
public:
    // Members are initialised in declaration order, so m_metrics is measured before m_geometry is
    // built from it and the design's style.
    TDigit(const TDesign &design, int height)
        : m_metrics(MeasureModule(height, design)), m_geometry(m_metrics, design.Style())
    {}

    float Margin() const { return m_metrics.Margin; }
    float InnerHeight() const { return m_metrics.InnerHeight; }
    float InnerWidth() const { return m_metrics.InnerWidth; }
    float TiltOffset() const { return m_metrics.TiltOffset; }
    float Tilt() const { return m_metrics.Tilt; }
    float SegmentWidth() const { return m_metrics.SegmentWidth; }
    float SlitWidth() const { return m_metrics.SlitWidth; }
    float EdgeWidth() const { return m_metrics.EdgeWidth; }
    float EdgeDiagonal() const { return m_geometry.EdgeDiagonal; }
    float SlitDiagonal() const { return m_geometry.SlitDiagonal; }
    float HorzSegmentLength() const { return m_geometry.HorzSegmentLength; }
    float VertSegmentLength() const { return m_geometry.VertSegmentLength; }
    std::span<const TFloatPoint> SegmentPoints(TSegment s) const { return m_geometry.Points(s); }
    TFloatPoint SegmentCenter(TSegment s) const { return m_geometry.Centers[s]; }

private:
    TModuleMetrics m_metrics;
    TSevenSegmentGeometry m_geometry;
};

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

    // Spacer width is height over module ratio: 40/1.8 = 22.2 gives 22, 40/1.6 = 25 exactly, and
    // 45/2 = 22.5 rounds to the even 22.
    QTest::newRow("spacer 40") << "_" << 40 << 1.8f << 0.125f << 0.15f << 22;
    QTest::newRow("spacer ratio 1.6") << "_" << 40 << 1.6f << 0.125f << 0.15f << 25;
    QTest::newRow("spacer tie to even") << "_" << 45 << 2.0f << 0.125f << 0.15f << 22;
    // A digit adds the tilt offset of its inner height: at 48, 48/1.8 = 26.7 plus 46 × 0.15 = 6.9
    // gives 34; with no tilt, or a negative one, only 27 remains.
    QTest::newRow("digit 48") << "8" << 48 << 1.8f << 0.125f << 0.15f << 34;
    QTest::newRow("digit 102") << "8" << 102 << 1.8f << 0.125f << 0.15f << 72;
    QTest::newRow("digit upright") << "8" << 48 << 1.8f << 0.125f << 0.0f << 27;
    QTest::newRow("digit leaning left") << "8" << 48 << 1.8f << 0.125f << -0.2f << 27;
    // Height 0 gives width 0.
    QTest::newRow("digit 0") << "8" << 0 << 1.8f << 0.125f << 0.15f << 0;
    // A point digit can come out one pixel wider than the plain digit (73 against 72 at height
    // 102, 29 against 28 at 40), but at 48 both are 34.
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

    TestSegmentDisplay display;
    display.Design()->SetModuleRatio(moduleRatio);
    display.Design()->SetSegmentRatio(segmentRatio);
    display.Design()->SetTiltRatio(tiltRatio);
    // Finds the module type by its code among the display's types and stops at the first match;
    // with no match the test fails.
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
    QCOMPARE(T7SegModuleType(&design).CalcWidth(40), 22 + 6);
    const TDigit digit(design, 40);
    // At height 40 the margin is 1, so the inner height is 38 and the inner width 40/1.8 minus
    // both margins; segment and edge widths are 38 × 0.125 = 4.75 and the slit is 38 × 0.015.
    QCOMPARE(digit.Margin(), 1.0f);
    QCOMPARE(digit.InnerHeight(), 38.0f);
    QCOMPARE(digit.InnerWidth(), 40.0f / 1.8f - 2.0f);
    QCOMPARE(digit.TiltOffset(), 38.0f * 0.15f);
    QCOMPARE(digit.Tilt(), 0.15f);
    QCOMPARE(digit.SegmentWidth(), 4.75f);
    QCOMPARE(digit.SlitWidth(), 38.0f * 0.015f);
    QCOMPARE(digit.EdgeWidth(), 4.75f);
    // Diagonals are the widths divided by √2, computed in double and rounded to float once.
    QCOMPARE(digit.EdgeDiagonal(), float(double(4.75f) / std::sqrt(2.0)));
    QCOMPARE(digit.SlitDiagonal(), float(double(38.0f * 0.015f) / std::sqrt(2.0)));
}

void tst_SegmentGeometry::limitedDrawingSizes()
{
    TDesign design;
    // Inner sizes have a floor of 1: height 2 leaves 1 × 1, and even a negative height yields an
    // inner height of 1.
    QCOMPARE(TDigit(design, 2).InnerHeight(), 1.0f);
    QCOMPARE(TDigit(design, 2).InnerWidth(), 1.0f);
    T7SegModuleType digit(&design);
    // CalcWidth has no such floor: -50/1.8 rounds to -28 and the tilt part adds 0.
    QCOMPARE(digit.CalcWidth(-50), -28 + 0);
    QCOMPARE(TDigit(design, -50).InnerHeight(), 1.0f);

    // An empty module draws nothing and copies nothing.
    digit.SetSize({0, 0});
    // With size 0 × 0 the bitmap must be either null or empty.
    QVERIFY(digit.Bitmap().Image().isNull() || digit.Bitmap().IsEmpty());
}

void tst_SegmentGeometry::negativeTilt()
{
    TDesign design;
    design.SetTiltRatio(-0.3f);
    const TDigit digit(design, 48);
    // A negative tilt gives no tilt offset, yet Tilt keeps the negative ratio, which still moves
    // the decimal point (see pointAndColonPositions).
    QCOMPARE(digit.TiltOffset(), 0.0f);
    QCOMPARE(digit.Tilt(), -0.3f);
    // The digit stands upright: the top segment's outline is symmetric.
    const auto a = digit.SegmentPoints(TSegments::SegA);
    // The first two points of A add up to W, so they mirror each other about the vertical centre
    // line.
    QCOMPARE(a[0].x + a[1].x, digit.InnerWidth());
}

void tst_SegmentGeometry::classicOutline()
{
    TDesign design;
    design.SetTiltRatio(0.0f);
    const TDigit digit(design, 48);
    // H, W and S are the inner height, inner width and segment width; e and s are the edge and
    // slit diagonals.
    const float H = digit.InnerHeight(), W = digit.InnerWidth(), S = digit.SegmentWidth();
    const float e = digit.EdgeDiagonal(), s = digit.SlitDiagonal();

    const auto a = digit.SegmentPoints(TSegments::SegA);
    QCOMPARE(a.size(), size_t(6));
    // A's inner edge starts at depth S, S + s in from the left; its right end is cut by half the
    // edge and slit diagonals.
    QCOMPARE(a[0], (TFloatPoint{S + s, S}));
    QCOMPARE(a[2], (TFloatPoint{W - (e + s) * 0.5f, (e - s) * 0.5f}));
    QCOMPARE(a[3], (TFloatPoint{W - e, 0.0f}));
    const auto f = digit.SegmentPoints(TSegments::SegF);
    QCOMPARE(f[0], (TFloatPoint{S, (H - S) * 0.5f - s}));
    QCOMPARE(f[5], (TFloatPoint{S * 0.5f, H * 0.5f - s}));
    const auto g = digit.SegmentPoints(TSegments::SegG);
    QCOMPARE(g[2], (TFloatPoint{W - S * 0.5f - s, H * 0.5f}));

    // Neighbouring segments are exactly one slit apart along their diagonal.
    QVERIFY(qAbs(distance(a[5], f[2]) - digit.SlitWidth()) < 1e-5f);
    QVERIFY(qAbs(distance(g[5], f[5]) - digit.SlitWidth()) < 1e-5f);
}

void tst_SegmentGeometry::roundedOutline()
{
    TDesign design;
    design.SetTiltRatio(0.0f);
    design.SetStyle(TDesign::ss80th);
    design.SetEdgeRatio(0.4f);
    const TDigit digit(design, 64);
    const float H = digit.InnerHeight(), S = digit.SegmentWidth();
    const float e = digit.EdgeDiagonal(), s = digit.SlitDiagonal();

    // The outer corner of the upper left segment is a cubic curve from
    // (e/2, 0) to (0, e/2) whose control points lie a quarter of e from
    // the corner along the two edges.
    const auto f = digit.SegmentPoints(TSegments::SegF);
    // Seven points: down the inner side, across the top to the curve, the cubic's start, two
    // control points and end, then down the outer side, with the bottom end half a slit diagonal
    // above the middle.
    const TFloatPoint expected[] = {{S, (H - s) * 0.5f}, {S, 0.0f},        {e * 0.5f, 0.0f},      {e * 0.25f, 0.0f},
                                    {0.0f, e * 0.25f},   {0.0f, e * 0.5f}, {0.0f, (H - s) * 0.5f}};
    QCOMPARE(f.size(), std::size(expected));
    for (size_t k = 0; k < f.size(); ++k) {
        // Checks exact equality rather than a fuzzy compare, and names the first point that
        // differs with both coordinates.
        QVERIFY2(f[k] == expected[k],
                 qPrintable(QStringLiteral("P%1 is (%2, %3), not (%4, %5)")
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
    QTest::newRow("classic") << int(TDesign::ssClassic);
    QTest::newRow("block") << int(TDesign::ssBlock);
    QTest::newRow("80th") << int(TDesign::ss80th);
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
    const TDigit digit(design, 60);
    const float H = digit.InnerHeight(), W = digit.InnerWidth();

    // The 1e-4 tolerance absorbs rounding from computing W - x and H - y.
    auto hasPoint = [](std::span<const TFloatPoint> points, TFloatPoint p) {
        return std::any_of(points.begin(), points.end(),
                           [p](TFloatPoint q) { return qAbs(q.x - p.x) < 1e-4f && qAbs(q.y - p.y) < 1e-4f; });
    };
    struct Pair
    {
        TSegment from, to;
        bool mirrorX, mirrorY;
    };
    // F mirrors onto B left to right, onto E top to bottom and onto C both ways; A mirrors onto D
    // top to bottom.
    const Pair pairs[] = {{TSegments::SegF, TSegments::SegB, true, false},
                          {TSegments::SegF, TSegments::SegE, false, true},
                          {TSegments::SegF, TSegments::SegC, true, true},
                          {TSegments::SegA, TSegments::SegD, false, true}};
    for (const Pair &pair : pairs) {
        const auto from = digit.SegmentPoints(pair.from);
        const auto to = digit.SegmentPoints(pair.to);
        QCOMPARE(from.size(), to.size());
        for (TFloatPoint p : from) {
            const TFloatPoint m{pair.mirrorX ? W - p.x : p.x, pair.mirrorY ? H - p.y : p.y};
            QVERIFY2(hasPoint(to, m),
                     qPrintable(QStringLiteral("segment %1 lacks (%2, %3)").arg(int(pair.to)).arg(m.x).arg(m.y)));
        }
    }
    // Classic outlines have 6 points and the other styles 4, except the vertical segments of 80th,
    // which carry the 7-point curved outline.
    const int expectedCount = style == TDesign::ssClassic ? 6 : 4;
    QCOMPARE(digit.SegmentPoints(TSegments::SegA).size(), size_t(expectedCount));
    QCOMPARE(digit.SegmentPoints(TSegments::SegB).size(), size_t(style == TDesign::ss80th ? 7 : expectedCount));
}

void tst_SegmentGeometry::segmentLengths_data()
{
    QTest::addColumn<int>("style");
    QTest::addColumn<float>("horizontal");
    QTest::addColumn<float>("vertical");

    // At module height 48, no tilt: H = 46, W = 24.666666, S = 5.75,
    // Sl = 0.69, Ed = 5.75.
    const float H = 46.0f, W = 48.0f / 1.8f - 2.0f, S = 5.75f, Sl = 46.0f * 0.015f, Ed = 5.75f;
    // Divided by √2 in double and rounded to float once, the same way the geometry's diagonals are
    // (see drawingSizes).
    const float e = float(double(Ed) / 1.4142135623730951), s = float(double(Sl) / 1.4142135623730951);
    // Classic segments lose half of e + s at each end; block horizontals run from S + s to W - S -
    // s and verticals are half of H - Sl less half the edge; 80th verticals are half of H - s.
    QTest::newRow("classic") << int(TDesign::ssClassic) << (W - (e + s) * 0.5f) - ((e + s) * 0.5f)
                             << (H * 0.5f - s) - ((e + s) * 0.5f);
    QTest::newRow("block") << int(TDesign::ssBlock) << (W - S - s) - (S + s) << (H - Sl) * 0.5f - Ed * 0.5f;
    QTest::newRow("80th") << int(TDesign::ss80th) << (W - S - s) - (S + s) << (H - s) * 0.5f;
}

void tst_SegmentGeometry::segmentLengths()
{
    QFETCH(int, style);
    QFETCH(float, horizontal);
    QFETCH(float, vertical);
    TDesign design;
    design.SetTiltRatio(0.0f);
    design.SetStyle(TSegmentStyle(style));
    const TDigit digit(design, 48);
    QCOMPARE(digit.HorzSegmentLength(), horizontal);
    QCOMPARE(digit.VertSegmentLength(), vertical);
}

void tst_SegmentGeometry::tiltShearsPointsAndCentres()
{
    TDesign upright;
    upright.SetTiltRatio(0.0f);
    TDesign tilted;
    const TDigit a(upright, 48), b(tilted, 48);
    const float H = b.InnerHeight(), t = b.Tilt();
    for (TSegment seg : kSegments) {
        const auto p = a.SegmentPoints(seg);
        const auto q = b.SegmentPoints(seg);
        for (size_t i = 0; i < p.size(); ++i) {
            QCOMPARE(q[i].y, p[i].y);
            // Tilt shears x by (H - y) × t and leaves y alone: points on the bottom line (y = H)
            // stay put, and points on the top line (y = 0) move right by H × t.
            QCOMPARE(q[i].x, (H - p[i].y) * t + p[i].x);
        }
        const TFloatPoint c = a.SegmentCenter(seg), d = b.SegmentCenter(seg);
        QCOMPARE(d.x, (H - c.y) * t + c.x);
    }
    // The bottom line stays, the top moves right by the tilt offset.
    QCOMPARE(b.SegmentPoints(TSegments::SegD)[3].x, a.SegmentPoints(TSegments::SegD)[3].x);
    QCOMPARE(b.SegmentPoints(TSegments::SegA)[3].x, a.SegmentPoints(TSegments::SegA)[3].x + b.TiltOffset());
    // Upright, C's centre lies half a segment width in from the right and three quarters of the
    // way down: (W - 2.875, 34.5).
    QCOMPARE(a.SegmentCenter(TSegments::SegC), (TFloatPoint{a.InnerWidth() - 5.75f * 0.5f, (3.0f * 46.0f) * 0.25f}));
}

void tst_SegmentGeometry::pointAndColonPositions()
{
    TDesign design;
    QCOMPARE(T7SegDotModuleType(&design).CalcWidth(48), 34);
    const float H = 46.0f, S = 5.75f, W = 48.0f / 1.8f - 2.0f;
    // The point's centre sits half a segment width above the bottom (Y = 46 - 2.875 = 43.125), a
    // quarter plus a half segment width right of the inner width, then sheared at its own height.
    TDecimalPoint point = T7SegDotModuleType::PointOf(MeasureModule(48, design));
    QCOMPARE(point.Y, H - S * 0.5f);
    QCOMPARE(point.X, (H - point.Y) * 0.15f + (S * 0.5f + (S * 0.25f + W)));
    QCOMPARE(point.Size, S);

    // A negative tilt leaves the digit upright but moves the point left.
    design.SetTiltRatio(-0.2f);
    point = T7SegDotModuleType::PointOf(MeasureModule(48, design));
    // With tilt -0.2 the same shear (H - Y) × t, here 2.875 × -0.2, still applies even though the
    // digit stays upright, so the point moves left.
    QCOMPARE(point.X, (S * 0.5f) * -0.2f + (S * 0.5f + (S * 0.25f + W)));

    TDesign plain;
    QCOMPARE(TDoubleDotModuleType(&plain).CalcWidth(48), 12);
    const TColonDots colon = TDoubleDotModuleType::DotsOf(MeasureModule(48, plain));
    // The dots sit 1.5 segment widths below and above the middle: 23 ± 8.625 gives 31.625 and
    // 14.375.
    QCOMPARE(colon.LowerY, 31.625f);
    QCOMPARE(colon.UpperY, 14.375f);
    // Each dot is half a segment width in from the left, sheared by the tilt at its own height.
    QCOMPARE(colon.LowerX, (H - 31.625f) * 0.15f + S * 0.5f);
    QCOMPARE(colon.UpperX, (H - 14.375f) * 0.15f + S * 0.5f);
    QCOMPARE(colon.Size, S);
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
        // Only the digits 0 to 9 and upper-case A to F have a pattern; lower case, other letters
        // and punctuation return false.
        QVERIFY(T7SegModuleType::SegmentsOfCharacter(row.ch, segments));
        QCOMPARE(segments.Mask(), row.mask);
    }
    for (char ch : {'a', 'b', 'G', 'x', '-', ' ', '?', '.', ':'}) {
        TSegments segments;
        QVERIFY(!T7SegModuleType::SegmentsOfCharacter(ch, segments));
    }
    // Mask sets the bit whose index is the segment's value: B and C together give 0x06.
    QCOMPARE((TSegments{TSegments::SegB, TSegments::SegC}).Mask(), 0x06u);
    // FromMask keeps only the seven segment bits, so all ones comes back as 0x7F.
    QCOMPARE(TSegments::FromMask(0xFFFFFFFF).Mask(), 0x7Fu);
}

QTEST_MAIN(tst_SegmentGeometry)
#include "tst_segmentgeometry.moc"
