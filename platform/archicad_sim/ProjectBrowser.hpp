#pragma once

#include <QTreeWidget>
#include <nlohmann/json.hpp>

namespace platform::sim {

// The simulated project as a tree: the attributes by type (index, name, GUID, and their
// fields below), the seven tools' defaults, the toolbox's tool, the libraries in use, the
// library parts and the requests the host received.
class ProjectBrowser : public QTreeWidget {
    Q_OBJECT

public:
    explicit ProjectBrowser(QWidget* parent = nullptr);

    // Shows the project (ProjectToJson's form), keeping which groups were open and which
    // attribute was selected, when the project still holds it.
    void Show(const nlohmann::ordered_json& project);

    // Makes the attribute's entry the current one, as a click on it would; false when the tree
    // shows no such attribute.
    bool ChooseAttribute(int type, int index);

signals:
    // The attribute of the current entry (the attribute's own or one of its fields'), by its type
    // number (platform::AttributeType) and index; type 0 when the entry belongs to none.
    void AttributeChosen(int type, int index);

private:
    void Choose(QTreeWidgetItem* current);
};

}  // namespace platform::sim
