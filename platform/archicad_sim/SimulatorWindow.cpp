/*
 * Shows a running session in a Qt window and passes the user's choices on to it. The constructor
 * lays out the panes, builds the menus once from the registered commands and fills the views.
 * After that a menu action calls the session or its host, and Refresh brings the report and the
 * browser up to date. The session owns all the data; the window keeps only a count of the report
 * entries it has already shown.
 */
#include "platform/archicad_sim/SimulatorWindow.hpp"

#include <QAction>
#include <QFileDialog>
#include <QFont>
#include <QLabel>
#include <QMap>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QSplitter>
#include <QStatusBar>
#include <exception>
#include <functional>
#include <string>
#include <vector>

#include "platform/archicad_sim/AttributePane.hpp"
#include "platform/archicad_sim/ProjectBrowser.hpp"
#include "platform/archicad_sim/Session.hpp"
#include "platform/simulator/SimulatedProject.hpp"

namespace platform::sim {

namespace {

constexpr char kTitle[] = "ArchiCAD (simulated)";
constexpr char kProjectFiles[] = "Projects (*.json);;All files (*)";

QString Utf8(const std::string& text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

// The widgets start without a parent; the splitters adopt them as they are added, and the central
// widget belongs to the window, so Qt deletes them all with it.
SimulatorWindow::SimulatorWindow(Session& session, QWidget* parent)
    : QMainWindow(parent),
      session(session),
      report(new QPlainTextEdit),
      browser(new ProjectBrowser),
      pane(new AttributePane(session.Host().Project().attributes)) {
    // The name comes from the environment record, which the add-on may leave empty; the title is
    // then the host's alone.
    const std::string addOnName = session.AddOnEnvironment().addOnName.ToUtf8();
    setWindowTitle(addOnName.empty() ? QString(kTitle)
                                     : QString("%1 — %2").arg(kTitle, Utf8(addOnName)));
    report->setReadOnly(true);
    report->setFont(QFont("DejaVu Sans Mono", 9));
    report->setPlaceholderText("Report window");

    connect(browser, &ProjectBrowser::AttributeChosen, pane, &AttributePane::Show);
    auto* side = new QSplitter(Qt::Vertical);
    side->addWidget(pane);
    side->addWidget(report);
    side->setStretchFactor(0, 3);
    side->setStretchFactor(1, 2);
    auto* splitter = new QSplitter;
    splitter->addWidget(browser);
    splitter->addWidget(side);
    splitter->setStretchFactor(0, 3);
    splitter->setStretchFactor(1, 2);
    setCentralWidget(splitter);
    // Permanent: menu hints would wipe a passing message.
    statusBar()->addPermanentWidget(new QLabel(
        QString("Add-on: %1%2")
            .arg(QString::fromStdString(session.AddOnPath().string()),
                 session.Registered() ? "" : " (not registered: the environment check said no)")));
    resize(1200, 720);

    BuildMenus();
    // Alerts from the add-on's loading go to the report pane only: a modal box here would block
    // before the window is shown.
    Refresh(false);
}

void SimulatorWindow::BuildMenus() {
    QMenu* file = menuBar()->addMenu("&File");
    file->addAction("&Open Project…", this, &SimulatorWindow::OpenProject);
    file->addAction("&Save Project As…", this, &SimulatorWindow::SaveProject);
    file->addSeparator();
    file->addAction("&Quit", this, &QWidget::close);

    // The add-on's menus by their text: both of its commands share one menu.
    QMap<QString, QMenu*> menus;
    for (const MenuCommand& command : session.Commands()) {
        QString title = Utf8(command.menu);
        // QMap inserts a null pointer for a new title, and the reference lets the assignment below
        // store the new menu in the map for the next command.
        QMenu*& menu = menus[title];
        if (menu == nullptr) {
            menu = menuBar()->addMenu(title);
        }
        const std::int16_t id = command.id;
        // The id is captured by value because the action runs long after this loop has ended.
        menu->addAction(Utf8(command.command), this, [this, id] { Choose(id); });
    }
}

void SimulatorWindow::Choose(std::int16_t command) {
    // The add-on's handler lets nothing out; the window only shows what it reported.
    static_cast<void>(session.Choose(command));
    Refresh(true);
}

void SimulatorWindow::OpenProject() {
    const QString file = QFileDialog::getOpenFileName(this, "Open Project", {}, kProjectFiles);
    if (!file.isEmpty()) {
        Attempt([&] { session.Host().LoadProject(file.toStdString()); });
        // Runs after a failed load too, so the browser shows whatever project the host then holds.
        // A cancelled file dialog gives an empty name and changes nothing.
        Refresh(false);
    }
}

void SimulatorWindow::SaveProject() {
    const QString file = QFileDialog::getSaveFileName(this, "Save Project", {}, kProjectFiles);
    if (!file.isEmpty()) {
        Attempt([&] { session.Host().SaveProject(file.toStdString()); });
    }
}

void SimulatorWindow::Attempt(const std::function<void()>& act) {
    try {
        act();
    } catch (const std::exception& error) {
        QMessageBox::warning(this, kTitle, error.what());
    }
}

void SimulatorWindow::Refresh(bool alertBoxes) {
    const std::vector<ReportEntry>& reports = session.Host().Environment().Reports();
    // The counter lives in the window, so each entry is shown once: with 3 shown and 5 recorded,
    // entries 3 and 4 are added. Skipped empty entries are counted as well.
    for (; reportsShown < reports.size(); ++reportsShown) {
        const ReportEntry& entry = reports[reportsShown];
        if (entry.text.empty()) {
            continue;
        }
        QString text = Utf8(entry.text);
        // appendPlainText starts a new paragraph by itself, so one final line break is dropped to
        // avoid an extra blank line. Further ones stay.
        if (text.endsWith('\n')) {
            text.chop(1);
        }
        report->appendPlainText(entry.alert ? "ALERT: " + text : text);
        if (entry.alert && alertBoxes) {
            QMessageBox::warning(this, kTitle, text);
        }
    }
    // Comes after the alert boxes, which block, so the browser changes only once the user has
    // closed them.
    browser->Show(ProjectToJson(session.Host().Project()));
}

}  // namespace platform::sim
