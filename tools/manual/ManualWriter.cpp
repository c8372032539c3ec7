/*
 * Draws composed pages into a PDF and puts the finished file in place of the old one. WriteManual
 * checks the screenshot, lets Typeset draw into a part file, then reads that back, fixes its
 * creation date and renames it. Typeset sets up the Qt writer and painter and passes each block to
 * a PageSetter, which measures the block, refuses it if it would cross the bottom margin, draws it
 * and moves a cursor down. SetPage has to come before the blocks of its page.
 */
#include "tools/manual/ManualWriter.hpp"

#include <QAbstractTextDocumentLayout>
#include <QFont>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QTextDocument>
#include <cmath>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include "tools/artwork/Brand.hpp"
#include "tools/manual/DialogFigure.hpp"

namespace brenk::manual {

namespace {

namespace colour = brenk::artwork::colour;
namespace fs = std::filesystem;

// Device units per inch: a tenth of a point, fine enough for placing glyphs.
constexpr int kResolution = 720;

// SetPage places the running head up to 11 mm above the text and the footer down to 11 mm below
// it, so the top and bottom margins have to stay larger than that.
constexpr double kMarginLeftMm = 22;
constexpr double kMarginRightMm = 22;
constexpr double kMarginTopMm = 22;
constexpr double kMarginBottomMm = 22;
constexpr double kFigureGapMm = 3;
constexpr double kBadgeRadiusMm = 2.3;

// Converts millimetres to device units: 25.4 mm gives 720, the 22 mm margin about 623.6. The
// result stays fractional, so lengths add up without rounding.
double Mm(double mm) {
    return mm / 25.4 * kResolution;
}

// Qt's rich text takes this subset of CSS: font sizes in points, lengths in pixels of 1/96 inch.
const char* const kStyleSheet = R"(
h1 { font-size: 24pt; font-weight: bold; color: #B03A2E; margin-top: 0px; margin-bottom: 2px; }
h2 { font-size: 13pt; font-weight: bold; color: #862B22; margin-top: 16px; margin-bottom: 5px; }
p { margin-top: 0px; margin-bottom: 7px; line-height: 125%; }
p.subtitle { font-size: 12pt; color: #47423D; margin-bottom: 16px; }
p.step { margin-bottom: 8px; }
p.caption { font-size: 8.5pt; color: #47423D; font-style: italic; margin-bottom: 6px; }
span.badge { color: #FFFFFF; background-color: #B03A2E; font-weight: bold; font-size: 7.5pt; }
table.legend td { font-size: 9pt; }
table.tools { margin-top: 2px; margin-bottom: 10px; }
table.tools th { background-color: #E8E1D9; font-size: 8.5pt; text-align: left; }
table.tools td { font-size: 8.5pt; border-bottom: 1px solid #D9D2CA; }
table.messages { margin-top: 2px; margin-bottom: 10px; }
table.messages td { font-size: 8.5pt; border-bottom: 1px solid #D9D2CA; }
tt { font-family: 'DejaVu Sans Mono'; font-size: 8pt; }
)";

struct Faces {
    QString sans;
    QString mono;
};

// Only the regular and the mono family names are kept. The bold and oblique faces are loaded so
// that Qt can pick them by weight and style when Font() or the style sheet asks for them.
Faces LoadFaces() {
    Faces faces;
    faces.sans = brenk::artwork::LoadDejaVuFace("DejaVuSans.ttf");
    brenk::artwork::LoadDejaVuFace("DejaVuSans-Bold.ttf");
    brenk::artwork::LoadDejaVuFace("DejaVuSans-Oblique.ttf");
    brenk::artwork::LoadDejaVuFace("DejaVuSans-BoldOblique.ttf");
    faces.mono = brenk::artwork::LoadDejaVuFace("DejaVuSansMono.ttf");
    return faces;
}

// Holds the state of the current page. SetPage sends the cursor `y` to `top`; Text and Figure call
// Reserve before drawing, so no block is drawn past `bottom`.
class PageSetter {
public:
    PageSetter(QPdfWriter& writer, QPainter& painter, const Faces& faces)
        : writer(writer), painter(painter), faces(faces) {
        // Measures the whole sheet because the margins are applied here by hand. This relies on
        // Typeset setting the writer's own margins to zero, which puts the painter's origin at the
        // paper's corner.
        const QRect page = writer.pageLayout().fullRectPixels(kResolution);
        width = page.width();
        height = page.height();
        left = Mm(kMarginLeftMm);
        contentWidth = width - left - Mm(kMarginRightMm);
        top = Mm(kMarginTopMm);
        bottom = height - Mm(kMarginBottomMm);
    }

    void SetPage(int number, int count, const std::string& title) {
        pageNumber = number;
        y = top;
        const QFont small = Font(7.5, false);
        painter.setFont(small);
        painter.setPen(colour::WarmGrey);
        const QRectF footer(left, bottom + Mm(6), contentWidth, Mm(5));
        painter.drawText(footer, Qt::AlignRight | Qt::AlignVCenter,
                         QStringLiteral("%1 / %2").arg(number).arg(count));
        // Pages count from 1. The first has a band from the paper's edge instead of a head; it
        // ends 14 mm above the text.
        if (number > 1) {
            const QRectF head(left, top - Mm(11), contentWidth, Mm(5));
            painter.drawText(head, Qt::AlignLeft | Qt::AlignVCenter, QString::fromStdString(title));
            painter.setPen(QPen(colour::Brick, Mm(0.35)));
            painter.drawLine(QPointF(left, top - Mm(5)), QPointF(left + contentWidth, top - Mm(5)));
        } else {
            painter.fillRect(QRectF(0, 0, width, Mm(8)), colour::Brick);
        }
    }

    void Text(const std::string& html) {
        QTextDocument document;
        // The layout takes its font metrics from the writer, so point sizes come out in units of
        // 1/720 inch. With the screen's resolution the text would be far too small on the page.
        document.documentLayout()->setPaintDevice(&writer);
        document.setDocumentMargin(0);
        document.setDefaultFont(Font(9.5, false));
        // Has to come before setHtml: Qt applies the default style sheet while it parses the HTML,
        // not to text already set.
        document.setDefaultStyleSheet(QString::fromUtf8(kStyleSheet));
        document.setHtml(QString::fromStdString(html));
        document.setTextWidth(contentWidth);
        // The height is known only after the width is set, because the width decides where lines
        // wrap.
        const double blockHeight = document.size().height();
        Reserve(blockHeight);
        painter.save();
        // drawContents paints from the document's own origin, so the painter is moved to the
        // cursor. The restore matters because the head, footer and figure use page coordinates.
        painter.translate(left, y);
        document.drawContents(&painter);
        painter.restore();
        y += blockHeight;
    }

    void Figure(const QImage& screenshot, const UiTexts& ui, const std::vector<Callout>& callouts) {
        // Scales the picture to the full text width and keeps its proportions: 600 x 400 pixels on
        // about 166 mm gives about 111 mm. Starting with the double keeps the division from
        // truncating.
        const double figureHeight = contentWidth * screenshot.height() / screenshot.width();
        y += Mm(kFigureGapMm);
        // The gap above is already in `y`, so only the figure and the gap below are still to be
        // reserved.
        Reserve(figureHeight + Mm(kFigureGapMm));
        DrawDialogFigure(painter, QRectF(left, y, contentWidth, figureHeight), screenshot, ui,
                         callouts, Mm(kBadgeRadiusMm));
        y += figureHeight + Mm(kFigureGapMm);
    }

private:
    QFont Font(double points, bool bold) const {
        QFont font(faces.sans);
        font.setPointSizeF(points);
        font.setBold(bold);
        return font;
    }

    // A page that overflows would print over its footer: the text must be shortened instead.
    void Reserve(double blockHeight) const {
        if (y + blockHeight > bottom) {
            // Rounded up, so that a small overflow is not reported as 0 mm: 100 units are 3.5 mm
            // and are reported as 4.
            const double overMm = (y + blockHeight - bottom) * 25.4 / kResolution;
            throw std::runtime_error("page " + std::to_string(pageNumber) +
                                     " of the manual is too long by " +
                                     std::to_string(static_cast<int>(std::ceil(overMm))) + " mm");
        }
    }

    // Borrowed: writer, painter and faces have to outlive this object, as they do in Typeset,
    // where they are declared before it.
    QPdfWriter& writer;
    QPainter& painter;
    const Faces& faces;
    double width = 0;
    double height = 0;
    double left = 0;
    double contentWidth = 0;
    double top = 0;
    double bottom = 0;
    double y = 0;
    int pageNumber = 0;
};

void Typeset(const ManualContent& content, const UiTexts& ui, const QImage& screenshot,
             const std::string& creator, const fs::path& file) {
    const Faces faces = LoadFaces();
    QPdfWriter writer(QString::fromStdString(file.string()));
    writer.setResolution(kResolution);
    writer.setPageSize(QPageSize(QPageSize::A4));
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    writer.setTitle(QString::fromStdString(content.title));
    writer.setCreator(QString::fromStdString(creator));
    // Declared after the writer, so that an exception destroys the painter first, while its device
    // still exists.
    QPainter painter;
    if (!painter.begin(&writer)) {
        throw std::runtime_error("cannot write " + file.string());
    }
    PageSetter setter(writer, painter, faces);
    const int count = static_cast<int>(content.pages.size());
    for (int index = 0; index < count; ++index) {
        // Beginning to paint has already opened the first page; a call here for index 0 would
        // leave a blank sheet in front.
        if (index > 0) {
            writer.newPage();
        }
        setter.SetPage(index + 1, count, content.title);
        for (const Block& block : content.pages[static_cast<std::size_t>(index)].blocks) {
            if (block.kind == Block::Kind::Figure) {
                setter.Figure(screenshot, ui, content.callouts);
            } else {
                setter.Text(block.html);
            }
        }
    }
    // Ended by hand, not by the destructor, so that a failure to finish the PDF is reported before
    // WriteManual reads the file back.
    if (!painter.end()) {
        throw std::runtime_error("cannot write " + file.string());
    }
}

std::string ReadBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    // A file that could not be opened has left the stream failed, and reading through the
    // iterators does not clear that.
    if (!in.good() && !in.eof()) {
        throw std::runtime_error("cannot read " + file.string());
    }
    return bytes;
}

void WriteBytes(const fs::path& file, const std::string& bytes) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Pushes out the buffered bytes first, so that the check below also sees a failure such as a
    // full disk.
    out.flush();
    if (!out) {
        throw std::runtime_error("cannot write " + file.string());
    }
}

// Removes the unfinished file however the writing ends.
class PartFile {
public:
    explicit PartFile(fs::path path) : path(std::move(path)) {}
    // After a successful rename nothing is left under this name and the removal does nothing.
    // Errors are dropped because a destructor must not throw.
    ~PartFile() {
        std::error_code ignored;
        fs::remove(path, ignored);
    }
    PartFile(const PartFile&) = delete;
    PartFile& operator=(const PartFile&) = delete;

    const fs::path path;
};

}  // namespace

// Works on the raw bytes: "20240307142530+01'00'" has 14 digits and 7 zone characters and becomes
// "20250101000000+00'00'", again 21 characters.
std::string WithFixedCreationDate(std::string pdf) {
    static const std::string key = "/CreationDate (D:";
    const std::size_t at = pdf.find(key);
    // A second date is refused too, since one left unchanged would still differ from run to run.
    if (at == std::string::npos || pdf.find(key, at + 1) != std::string::npos) {
        throw std::runtime_error("the PDF does not hold exactly one creation date");
    }
    const std::size_t date = at + key.size();
    const std::size_t end = pdf.find(')', date);
    const std::string fixed = kFixedCreationDate;
    if (end == std::string::npos || end - date < fixed.size()) {
        throw std::runtime_error("the PDF's creation date is not of the form D:YYYYMMDDHHmmSS");
    }
    // The time zone after the seconds ("Z" or "+01'00'") becomes UTC of the same length.
    std::string zone(end - date - fixed.size(), '0');
    if (zone.size() == 1) {
        zone = "Z";
    } else if (zone.size() == 7) {
        zone = "+00'00'";
    } else {
        throw std::runtime_error("the PDF's creation date has an unknown time zone");
    }
    pdf.replace(date, end - date, fixed + zone);
    return pdf;
}

void WriteManual(const ManualContent& content, const UiTexts& ui, const QImage& screenshot,
                 const std::string& creator, const fs::path& path) {
    const platform::resources::PixelRect& frame = ui.dialog.frame;
    if (screenshot.width() != frame.width || screenshot.height() != frame.height) {
        throw std::runtime_error("the screenshot is " + std::to_string(screenshot.width()) + " x " +
                                 std::to_string(screenshot.height()) + " pixels, the dialog " +
                                 std::to_string(frame.width) + " x " +
                                 std::to_string(frame.height));
    }
    // Appends to the whole name, "manual.pdf" to "manual.pdf.part", so both files share a
    // directory and the rename need not cross file systems.
    const PartFile part(fs::path(path).concat(".part"));
    Typeset(content, ui, screenshot, creator, part.path);
    // The argument is read completely and its file closed before WriteBytes truncates the same
    // file.
    WriteBytes(part.path, WithFixedCreationDate(ReadBytes(part.path)));
    std::error_code error;
    fs::rename(part.path, path, error);
    // The throw also unwinds `part`, which deletes the part file.
    if (error) {
        throw std::runtime_error("cannot replace " + path.string() + ": " + error.message());
    }
}

}  // namespace brenk::manual
