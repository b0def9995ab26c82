#pragma once
// The launcher: the menu loops that are the program's main loop, the start of a module by its
// menu code, and the way into the settings editor behind the settings password.
#include <QDialog>
#include <QImage>
#include <QPointer>
#include <QWidget>
#include <cstdint>

namespace pm {

class Tmenuform;
class Tppnform;
class tvariabele;

class TresourcesForm : public QWidget {
    Q_OBJECT
public:
    explicit TresourcesForm(QWidget* parent = nullptr);
    ~TresourcesForm() override;

    Tmenuform* menuvenster = nullptr; // the tile menu of the current pass
    // The two overview windows while they exist; each frees itself when it closes.
    QPointer<QDialog> showallvenster;
    QPointer<QDialog> normaalplotvenster;
    // The data window while it shows on the data-analysis set; none otherwise. Not owned.
    Tppnform* ppnvenster = nullptr;
    // The metronome's background, a pale page of sheet music, loaded at creation; windows
    // borrow it and never change it.
    QImage metronoomplaatje;

    void startmodule(std::int32_t code);
    // quit: open on the start screen rather than the main menu.
    void hoofdmenu(bool quit);
    void submenu(std::int32_t code);
    void instellingenmetwachtwoord();
    // The show-all window for the variable, and the normal-plot overview: made here for the
    // caller, which shows them (the overview after its preparevariabele). Each is owned by
    // itself: it is freed when it closes, also after exec().
    QDialog* startshowall(tvariabele* variabele);
    QDialog* startnormaalplot();

private:
    void FormCreate();
    void toonmenu(std::int32_t niveau);
};

// Created at start, 17th of the start-up windows; lives for the run.
extern TresourcesForm* resourcesform;

} // namespace pm
