#pragma once
// Saving into a temporary own-files folder: the profile's and the program's folder point
// there, and the file dialog takes the name it proposes, which `gevraagd` records. A test may
// put another answer in place for a while; everything is put back at the end.
#include <QDir>
#include <QStringList>
#include <QTemporaryDir>

#include "core/bestandsdialogen.h"
#include "core/instellingen.h"
#include "core/vars.h"
#include "testsupport.h"

namespace pm::test {

class EigenBestanden {
public:
    EigenBestanden() : oudemap_(bestandenmap)
    {
        instelling->set_plekbestanden = map.path();
        bestandenmap = map.path();
        vorige_ = zetbestandsresponder([this](tbestandsvraag& v, QString& gekozen) {
            gevraagd << v.begin;
            gekozen = v.begin;
            return true;
        });
    }
    ~EigenBestanden()
    {
        zetbestandsresponder(vorige_);
        bestandenmap = oudemap_;
    }
    EigenBestanden(const EigenBestanden&) = delete;
    EigenBestanden& operator=(const EigenBestanden&) = delete;

    QString pad(const QString& naam) const { return QDir(map.path()).filePath(naam); }

    QTemporaryDir map;
    QStringList gevraagd;

private:
    WithProfile profiel_;
    QString oudemap_;
    tbestandsresponder vorige_;
};

} // namespace pm::test
