#pragma once

#include <QMainWindow>
#include <cstddef>
#include <cstdint>
#include <functional>

class QPlainTextEdit;

namespace platform::sim {

class AttributePane;
class ProjectBrowser;
class Session;

// The simulated ArchiCAD's main window: a menu bar with the project's commands and the add-on's
// registered commands under their menus, the report window (every report call in order; alerts
// also as alert boxes), the project browser and beside it the chosen attribute's preview and
// figures. The session must outlive the window.
class SimulatorWindow : public QMainWindow {
    Q_OBJECT

public:
    explicit SimulatorWindow(Session& session, QWidget* parent = nullptr);

    // The project browser, for choosing an entry as a user would.
    ProjectBrowser& Browser() { return *browser; }

private:
    void BuildMenus();
    void Choose(std::int16_t command);
    void OpenProject();
    void SaveProject();
    // Runs the act; what it throws is shown in an alert box.
    void Attempt(const std::function<void()>& act);
    // Shows the report calls made since the last refresh and the project as it is now.
    void Refresh(bool alertBoxes);

    Session& session;
    QPlainTextEdit* report;
    ProjectBrowser* browser;
    AttributePane* pane;
    std::size_t reportsShown = 0;
};

}  // namespace platform::sim
