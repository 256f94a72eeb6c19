#pragma once

// The main window frmMDI: the frame of the program, with the client area that
// holds the child windows, the tool strip along its top and the main tick.

#include <QLabel>
#include <QList>
#include <QMainWindow>
#include <QMessageBox>

class QMdiArea;
class QTimer;

namespace korvid {

class ProgramWindows;

// The engine steps of one tick in RUN.
inline constexpr int kStepsPerRunTick = 67;

// A label of the tool strip that reports clicks the way the tool buttons
// need them: on release, first released() (any button), then clicked() when
// the left button was pressed and released over the label. The second press
// of a double-click gives doubleClicked() and no click.
class ToolLabel : public QLabel {
    Q_OBJECT

public:
    ToolLabel(const QString& caption, QWidget* parent);

signals:
    void clicked();
    void doubleClicked();
    void released();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    bool pressed_ = false;
};

class MainWindow : public QMainWindow {
    Q_OBJECT

public:
    // The exit question in a message box, as the program asks it unless its
    // owner is given another (ProgramWindows::setExitQuestion).
    static QMessageBox::StandardButton systemExitQuestion(QWidget* parent, const QString& title,
                                                          const QString& text);

    // windows is the owner that holds it (ProgramWindows::mainWindow creates
    // it): the simulator its tick steps, the beep, the start-up window.
    explicit MainWindow(ProgramWindows& windows);
    ~MainWindow() override;

    QMdiArea* mdiArea() const { return mdiArea_; }
    QWidget* toolBox() const { return toolBox_; }
    QTimer* timTick() const { return timTick_; }
    QWidget* shpTick() const { return shpTick_; }

    QLabel* lblSimulationTick() const { return lblSimulationTick_; }
    QLabel* lblRunMode(int index) const;
    QLabel* lblMemoryWindow() const { return lblMemoryWindow_; }
    QLabel* lblRegisterWindow() const { return lblRegisterWindow_; }
    QLabel* lblRegisterHint() const { return lblRegisterHint_; }
    QLabel* lblVersion() const { return lblVersion_; }
    QLabel* lblDefault() const { return lblDefault_; }
    QLabel* lblNagigator() const { return lblNagigator_; }

public slots:
    // The main tick: engine steps and refreshes by runMode.
    void timTick_Timer();
    // Selects run mode index (0 RUN, 1 STOP, 2 SLOW, 3 1-Time).
    void lblRunMode_Click(int index);
    void lblRunMode_MouseUp(int index);
    void advanceTickMarker();

    void lblMemoryWindow_Click();
    void lblRegisterWindow_Click();
    void lblRegisterHint_Click();
    void lblVersion_Click();
    void lblDefault_Click();
    void lblNagigator_DblClick();

protected:
    // Every way of closing asks the exit question first.
    void closeEvent(QCloseEvent* event) override;

private:
    void buildToolStrip();
    ToolLabel* addToolLabel(const QString& name, const QString& caption, int left, int width,
                            unsigned colour);
    void setToolCursors();

    ProgramWindows& windows_;
    QMdiArea* mdiArea_ = nullptr;
    QWidget* toolBox_ = nullptr;
    QWidget* shpTick_ = nullptr;
    QTimer* timTick_ = nullptr;
    QLabel* lblSimulationTick_ = nullptr;
    QList<ToolLabel*> lblRunMode_;
    ToolLabel* lblMemoryWindow_ = nullptr;
    ToolLabel* lblRegisterWindow_ = nullptr;
    ToolLabel* lblRegisterHint_ = nullptr;
    ToolLabel* lblVersion_ = nullptr;
    ToolLabel* lblDefault_ = nullptr;
    ToolLabel* lblNagigator_ = nullptr;
};

} // namespace korvid
