/*
 * Compares a rendered image with a stored PNG reference and returns an empty string on a match, or
 * else a message saying what differs and where the files are. Both images are made opaque RGB32 at
 * ratio 1 and compared pixel by pixel, the largest channel difference against a tolerance. On a
 * mismatch the actual image and, when a reference exists, a difference picture are written under
 * the output directory. With DC_UPDATE_REFERENCES=1 each compared reference is listed, and where
 * the options allow, a missing or differing reference is rewritten from the actual image instead
 * of failing.
 */
#include "tests/ReferenceImage.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QImageWriter>
#include <QRegularExpression>
#include <QtDebug>
#include <algorithm>
#include <cstdlib>

namespace ReferenceImage {

namespace {

bool updating()
{
    // An unset variable or any value other than 1 leaves updating off.
    return qEnvironmentVariableIntValue("DC_UPDATE_REFERENCES") == 1;
}

QImage opaque(const QImage &image)
{
    // Dropping alpha and resetting the device pixel ratio makes images compare by their raw pixels
    // alone.
    QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    rgb.setDevicePixelRatio(1.0);
    return rgb;
}

int channelDistance(QRgb a, QRgb b)
{
    // The largest of the three channel differences, not their sum: (10, 20, 30) against (12, 15,
    // 30) gives 5.
    return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b))});
}

// Writes the image as small as a PNG of it gets without losing a bit: with a
// colour table when it has at most 256 colours (flat controls), else 24-bit.
bool writePng(const QImage &image, const QString &path)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QImage out;
    QHash<QRgb, int> index;
    QList<QRgb> table;
    // Scanning stops once 257 distinct colours are found, which already proves the table would
    // overflow.
    for (int y = 0; y < image.height() && table.size() <= 256; ++y) {
        const QRgb *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < image.width() && table.size() <= 256; ++x) {
            if (!index.contains(line[x])) {
                index.insert(line[x], int(table.size()));
                table.append(line[x]);
            }
        }
    }
    if (table.size() <= 256) {
        // Each index is below 256 here, so it fits the 8-bit pixel.
        out = QImage(image.size(), QImage::Format_Indexed8);
        out.setColorTable(table);
        for (int y = 0; y < image.height(); ++y) {
            const QRgb *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
            uchar *dst = out.scanLine(y);
            for (int x = 0; x < image.width(); ++x)
                dst[x] = uchar(index.value(line[x]));
        }
    } else {
        // Over 256 colours: 24-bit RGB, which keeps every pixel of an opaque image.
        out = image.convertToFormat(QImage::Format_RGB888);
    }
    QImageWriter writer(path, "png");
    writer.setQuality(0); // the strongest compression
    return writer.write(out);
}

// What differs, in a picture: the reference in faint grey where the pixel
// matches, magenta where it does not. Pixels that only one image has count
// as differing.
QImage differenceImage(const QImage &actual, const QImage &expected, int tolerance, qsizetype &count, int &largest,
                       QPoint &first)
{
    // Sized to cover both images, so a size mismatch shows as magenta bands; against a null
    // reference every pixel differs with distance 255.
    const QSize size = actual.size().expandedTo(expected.size());
    QImage diff(size, QImage::Format_RGB32);
    count = 0;
    largest = 0;
    first = QPoint(-1, -1);
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x) {
            const bool inActual = x < actual.width() && y < actual.height();
            const bool inExpected = x < expected.width() && y < expected.height();
            const QRgb e = inExpected ? expected.pixel(x, y) : qRgb(0, 0, 0);
            int distance = 255;
            if (inActual && inExpected)
                distance = channelDistance(actual.pixel(x, y), e);
            if (distance > tolerance) {
                if (count++ == 0)
                    first = QPoint(x, y);
                largest = std::max(largest, distance);
                diff.setPixel(x, y, qRgb(255, 0, 255));
            } else {
                // Greys run from 160 to 223 (160 + 255 / 4), faint enough for the magenta to stand
                // out.
                const int grey = 160 + qGray(e) / 4;
                diff.setPixel(x, y, qRgb(grey, grey, grey));
            }
        }
    }
    return diff;
}

} // namespace

QString ReferencePath(const QString &name)
{
    return QStringLiteral(DC_REFERENCE_DIR "/") + name + QStringLiteral(".png");
}

// 2.0 gives "@2x", 1.5 gives "@1.5x", 1.0 gives nothing.
QString RatioSuffix(qreal ratio)
{
    if (ratio == 1.0)
        return {};
    return u'@' + QString::number(ratio) + u'x';
}

QString Compare(const QImage &actualImage, const QString &name, const Options &options)
{
    // Parts of letters, digits, ".", "_", "@" and "-" joined by single slashes: no leading slash,
    // empty part, space or backslash passes.
    static const QRegularExpression safe(QStringLiteral("^[A-Za-z0-9._@-]+(/[A-Za-z0-9._@-]+)*$"));
    if (!safe.match(name).hasMatch())
        return QStringLiteral("reference name \"%1\" is not a plain file path").arg(name);
    if (options.Allowed.Channel != 0 && !options.Allowed.Reason)
        return QStringLiteral("a tolerance needs its reason (reference %1)").arg(name);
    if (actualImage.isNull())
        return QStringLiteral("nothing was rendered for reference %1").arg(name);

    const QString referencePath = ReferencePath(name);
    // Listed before comparing, so every reference compared in update mode appears, matching or
    // not.
    if (updating()) {
        // The update script lists the references no test asked for.
        QFile used(QStringLiteral(DC_REFERENCE_OUTPUT_DIR "/used-references.txt"));
        QDir().mkpath(QStringLiteral(DC_REFERENCE_OUTPUT_DIR));
        if (used.open(QIODevice::Append | QIODevice::Text))
            used.write(QFileInfo(referencePath).absoluteFilePath().toUtf8() + '\n');
    }
    const QImage actual = opaque(actualImage);
    const QImage stored(referencePath);
    // A missing or unreadable file gives a null expected image, reported below as having no
    // reference.
    const QImage expected = stored.isNull() ? QImage() : opaque(stored);

    qsizetype count = 0;
    int largest = 0;
    QPoint first;
    const QImage diff = differenceImage(actual, expected, options.Allowed.Channel, count, largest, first);
    // With a Route r the files become name.r.actual.png and name.r.diff.png, so several calls for
    // one reference keep apart.
    const QString stem = QStringLiteral(DC_REFERENCE_OUTPUT_DIR "/") + name +
        (options.Route.isEmpty() ? QString() : u'.' + options.Route);
    const QString actualPath = stem + QStringLiteral(".actual.png");
    const QString diffPath = stem + QStringLiteral(".diff.png");
    // What an earlier run left would suggest a mismatch that is gone.
    QFile::remove(actualPath);
    QFile::remove(diffPath);
    // A match needs a reference and no differing pixel; differing sizes always leave differing
    // pixels.
    if (!expected.isNull() && count == 0)
        return {};

    // Without MayUpdate, update mode fails like a normal run.
    if (updating() && options.MayUpdate) {
        if (!writePng(actual, referencePath))
            return QStringLiteral("could not write reference %1").arg(referencePath);
        qInfo("reference written: %s", qPrintable(referencePath));
        return {};
    }

    // Written whether or not a reference exists; the difference picture only when one does.
    writePng(actual, actualPath);

    QString what;
    QString files = QStringLiteral("\n   actual:     ") + actualPath;
    if (expected.isNull()) {
        what = QStringLiteral("there is no reference image");
    } else {
        writePng(diff, diffPath);
        files += QStringLiteral("\n   difference: ") + diffPath;
        // The sizes alone are reported, since the pixel count would include the uncovered bands.
        if (actual.size() != expected.size()) {
            what = QStringLiteral("size %1 x %2, the reference is %3 x %4")
                       .arg(actual.width())
                       .arg(actual.height())
                       .arg(expected.width())
                       .arg(expected.height());
        } else {
            // A 100 x 50 image with 3 pixels off at tolerance 2 reads "3 of 5000 pixels differ by
            // more than 2 (at most 7), the first at (4, 0)".
            what = QStringLiteral("%1 of %2 pixels differ by more than %3 (at most %4), the first at (%5, %6)")
                       .arg(count)
                       .arg(qsizetype(actual.width()) * actual.height())
                       .arg(options.Allowed.Channel)
                       .arg(largest)
                       .arg(first.x())
                       .arg(first.y());
        }
    }
    files += QStringLiteral("\n   reference:  ") + referencePath;
    return QStringLiteral("%1 does not match: %2%3\n   (after an intended change, scripts/update-references.sh "
                          "rewrites the references)")
        .arg(name, what, files);
}

} // namespace ReferenceImage
