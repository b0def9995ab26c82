#include "output/instukken.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>
#include <exception>

namespace pm {

void loopinstukken(const std::function<bool()>& stuk)
{
    bool klaar = false;
    if (QCoreApplication::instance()) {
        QEventLoop lus;
        std::exception_ptr fout;
        std::function<void()> volgende = [&] {
            try {
                klaar = !stuk();
            } catch (...) {
                fout = std::current_exception();
                klaar = true;
            }
            if (klaar)
                lus.quit();
            else
                QTimer::singleShot(0, &lus, volgende);
        };
        QTimer::singleShot(0, &lus, volgende);
        lus.exec();
        if (fout)
            std::rethrow_exception(fout);
    }
    // Without an event loop, or when the program quits under the job, the rest runs at once.
    while (!klaar)
        klaar = !stuk();
}

} // namespace pm
