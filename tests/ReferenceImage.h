#pragma once
// Reference images: what a test renders, compared pixel by pixel with a PNG
// kept under tests/reference/.
//
// A mismatch writes the actual image and a difference image into the build
// folder and names both in the failure message. With the environment
// variable DC_UPDATE_REFERENCES=1 a mismatching or missing reference is
// written from the actual image instead (scripts/update-references.sh); the
// new PNG is then reviewed like any other change.

#include <QImage>
#include <QString>

namespace ReferenceImage {

/// How far a pixel may be from the reference in any colour channel. Every
/// case but an exact one carries the reason it may differ at all.
struct Tolerance
{
    int Channel = 0;
    const char *Reason = nullptr;
};

struct Options
{
    Tolerance Allowed{};
    /// Distinguishes the output files of a second route to the same
    /// reference ("render"); empty for the route the reference comes from.
    QString Route;
    /// False for a route that must never write the reference.
    bool MayUpdate = true;
};

/// The reference file of `name` ("segmentdisplay/classic@2x" for
/// tests/reference/segmentdisplay/classic@2x.png).
QString ReferencePath(const QString &name);

/// The file name suffix of a device pixel ratio: "" for 1, "@1.5x", "@2x".
QString RatioSuffix(qreal ratio);

/// Compares `actual` with the reference `name`. Returns an empty string
/// when they match (or the reference was just written); otherwise what
/// differs and where the actual and difference images are.
QString Compare(const QImage &actual, const QString &name, const Options &options = {});

} // namespace ReferenceImage

/// Fails the test function unless `image` matches the reference `name`.
#define DC_COMPARE_REFERENCE(image, name, ...)                                                                         \
    do {                                                                                                               \
        const QString dcMismatch_ = ReferenceImage::Compare((image), (name), ##__VA_ARGS__);                           \
        QVERIFY2(dcMismatch_.isEmpty(), qPrintable(dcMismatch_));                                                      \
    } while (false)
