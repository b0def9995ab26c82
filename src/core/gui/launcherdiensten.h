#pragma once
// What the modules' windows take from the launcher above them: the show-all and normal-plot
// overviews it makes, its note of the data window on the data-analysis set, and the pictures it
// loads at start. The shell's resources form fills these when it is made; until then each
// makes nothing and notes nothing.
#include <QImage>
#include <functional>

class QDialog;

namespace pm {

class Tppnform;
class tvariabele;

struct tlauncherdiensten {
    std::function<QDialog*(tvariabele*)> startshowall;
    std::function<QDialog*()> startnormaalplot;
    std::function<void(Tppnform*)> zetppnvenster;
    std::function<QImage()> metronoomplaatje;
};
// The program's one instance.
tlauncherdiensten& launcherdiensten();

// The show-all window for the variable, and the normal-plot overview, made for the caller, which
// shows them; each frees itself when it closes, also after exec(). None without a launcher.
QDialog* startshowall(tvariabele* variabele);
QDialog* startnormaalplot();
// The data window on the data-analysis set while it shows; none otherwise. Not owned.
void zetppnvenster(Tppnform* venster);
// The metronome's background, a pale page of sheet music; a null image without a launcher.
QImage metronoomplaatje();

} // namespace pm
