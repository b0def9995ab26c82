#pragma once
// The hidden start form: the application's main form. Its timer waits until the settings are
// loaded and the shared dialogs exist, then reads the command line and hands the start code to
// the launcher, whose menu loops run inside the timer event; when they return the form closes
// and the program ends.
#include <QWidget>
#include <cstdint>

#include "core/gui/startvensters.h"

class QTimer;

namespace pm {

class TmainForm : public QWidget {
    Q_OBJECT
public:
    // Frees itself when closed.
    explicit TmainForm(QWidget* parent = nullptr);
    ~TmainForm() override;

    QTimer* Timer1;

    void Timer1Timer();

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    void FormCreate();
};

// Gives the shell's windows of startvensters() their makers and makes them all; the main form is
// the first window made.
void maakstartvensters();

// The main form while it exists.
extern TmainForm* mainform;

} // namespace pm
