#pragma once

#include <QWidget>
#include <cstdint>

class QLabel;
class QPlainTextEdit;

namespace platform {
class AttributeTables;
}  // namespace platform

namespace platform::sim {

// Beside the project browser: the preview of the chosen attribute as the project holds it and,
// for building materials and composites, its figures. The tables must outlive the pane.
class AttributePane : public QWidget {
    Q_OBJECT

public:
    explicit AttributePane(const platform::AttributeTables& tables, QWidget* parent = nullptr);

    // Shows the attribute of the type (platform::AttributeType's number) and index, or a note
    // when the project holds none (type 0: nothing chosen).
    void Show(int type, int index);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void Draw();

    const platform::AttributeTables& tables;
    QLabel* picture;
    QPlainTextEdit* figures;
    int type = 0;
    int index = 0;
};

}  // namespace platform::sim
