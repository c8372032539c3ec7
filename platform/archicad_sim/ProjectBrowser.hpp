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

    // Shows the project (ProjectToJson's form), keeping which groups were open.
    void Show(const nlohmann::ordered_json& project);
};

}  // namespace platform::sim
