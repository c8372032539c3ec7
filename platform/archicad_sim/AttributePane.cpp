/*
 * Shows one project attribute as a picture with its figures as text below. Show stores the chosen
 * type and index, and a change of size keeps them; both end in Draw, which looks the attribute up
 * in the tables again. So the pane holds no copy of the attribute, only the two numbers, and an
 * attribute that has gone gives a note.
 */
#include "platform/archicad_sim/AttributePane.hpp"

#include <QFont>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QResizeEvent>
#include <QString>
#include <QVBoxLayout>
#include <algorithm>
#include <exception>
#include <optional>
#include <string>

#include "platform/host/AttributeRecords.hpp"
#include "preview/Renderer.hpp"
#include "preview/png/PngWriter.hpp"
#include "preview/project/ProjectSource.hpp"

namespace platform::sim {

namespace {

namespace preview = brenk::preview;

constexpr char kNothingChosen[] = "Choose an attribute in the project browser to see it here.";

}  // namespace

AttributePane::AttributePane(const platform::AttributeTables& tables, QWidget* parent)
    : QWidget(parent), tables(tables), picture(new QLabel), figures(new QPlainTextEdit) {
    picture->setAlignment(Qt::AlignCenter);
    // A fixed minimum stands in for the label's own, which follows its pixmap and would keep the
    // pane from shrinking after a large picture.
    picture->setMinimumSize(preview::kSmallestSide * 3, preview::kSmallestSide * 3);
    picture->setText(kNothingChosen);
    picture->setWordWrap(true);
    figures->setReadOnly(true);
    figures->setFont(QFont("DejaVu Sans", 9));
    figures->setPlaceholderText("Figures of building materials and composites");
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(picture, 3);
    layout->addWidget(figures, 2);
}

void AttributePane::Show(int chosenType, int chosenIndex) {
    type = chosenType;
    index = chosenIndex;
    Draw();
}

void AttributePane::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    if (event->size() != event->oldSize()) {
        Draw();
    }
}

void AttributePane::Draw() {
    // Cleared before the early returns, so that no figures of an earlier attribute stay beside a
    // note.
    figures->clear();
    if (type == 0) {
        picture->setPixmap({});
        picture->setText(kNothingChosen);
        return;
    }
    // The browser names only what the project holds; a project loaded since may not.
    std::optional<preview::ProjectAttributePreview> found;
    // Checked before the cast to 16 bits, where 32768 would turn into -32768.
    if (index >= 1 && index <= 32767) {
        found = preview::DescribeProjectAttribute(
            tables, static_cast<platform::AttributeType>(type), static_cast<std::int16_t>(index));
    }
    if (!found) {
        picture->setPixmap({});
        picture->setText("The project holds no such attribute.");
        return;
    }
    // The largest picture of four to three that the pane's room holds, within a preview's sizes.
    preview::PreviewOptions options;
    // Width is limited by the height too: a label of 608 x 308 has room for min(600, 300 * 4 / 3)
    // = 400, hence a picture of 400 x 300, if kSmallestSide is no larger than that.
    const int room = std::min(picture->width() - 8, (picture->height() - 8) * 4 / 3);
    const int width = std::clamp(room, preview::kSmallestSide, 1024);
    options.size = {width, std::max(preview::kSmallestSide, width * 3 / 4)};
    try {
        const QImage image =
            preview::PaintPreview(preview::RenderPreview(found->description, options));
        picture->setPixmap(QPixmap::fromImage(image));
    } catch (const std::exception& error) {
        // Only the picture is given up here; the figures below are still filled in.
        picture->setPixmap({});
        picture->setText(QString("No preview: %1").arg(error.what()));
    }
    QString text;
    for (const std::string& line : found->figures) {
        text += QString::fromUtf8(line.data(), static_cast<qsizetype>(line.size())) + "\n";
    }
    figures->setPlainText(text);
}

}  // namespace platform::sim
