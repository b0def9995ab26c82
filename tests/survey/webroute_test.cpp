/*
 * Checks, in tables and without a network, how the program finds its way to a site's answers.
 * websitebasis makes a base address of what was typed, eersteverzoek picks the first page to ask
 * and whether the key goes along, and webvervolg turns the status of the reply into the next step.
 */
#include <gtest/gtest.h>

#include "survey/webroute.h"

using namespace pm;

TEST(WebRoute, SiteAddressesGiveTheirBase)
{
    // A missing scheme becomes https, while a typed one is kept, capitals included. Backslashes
    // turn into slashes, and the base ends in one slash so that a page name can follow directly.
    const struct {
        const char* getypt;
        const char* basis;
    } gevallen[] = {
        {"example.org/s", "https://example.org/s/"},
        {"  example.org/s/ ", "https://example.org/s/"},
        {"example.org\\s\\", "https://example.org/s/"},
        {"http://example.org/s", "http://example.org/s/"},
        {"HTTPS://example.org", "HTTPS://example.org/"},
        {"http:\\\\127.0.0.1:8123\\s", "http://127.0.0.1:8123/s/"},
    };
    for (const auto& g : gevallen)
        EXPECT_EQ(websitebasis(QString::fromUtf8(g.getypt)), QString::fromUtf8(g.basis)) << g.getypt;
}

TEST(WebRoute, TheKeyGoesOnlyToASecureAnswersPage)
{
    const struct {
        const char* basis;
        // True for https and for plain http to this computer. The host has to match as a whole:
        // localhost.example.org only begins like a local name.
        bool veilig;
    } gevallen[] = {
        {"https://example.org/s/", true},
        {"http://127.0.0.1:8123/s/", true},
        {"http://127.3.4.5/", true},
        {"http://localhost:80/", true},
        {"http://[::1]:8000/", true},
        {"http://example.org/s/", false},
        {"http://128.0.0.1/", false},
        {"http://localhost.example.org/", false},
        {"http://127.0.0.1.example.org/", false},
        {"ftp://127.0.0.1/", false},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.basis);
        const QString basis = QString::fromUtf8(g.basis);
        EXPECT_EQ(veiligadres(basis), g.veilig);
        const twebverzoek v = eersteverzoek(basis);
        EXPECT_EQ(v.metsleutel, g.veilig);
        EXPECT_EQ(v.adres, basis + (g.veilig ? "answers.php" : "data/datafile.txt"));
    }
}

TEST(WebRoute, WhatEachAnswerLeadsTo)
{
    // A 404 has three meanings here: after a request with the key it leads to the earlier site's
    // file, for that file it is final, and over plain http it asks for https.
    const twebverzoek antwoorden = eersteverzoek(QStringLiteral("https://example.org/s/"));
    const twebverzoek oudveilig = oudbestandverzoek(QStringLiteral("https://example.org/s/"));
    const twebverzoek oudhttp = eersteverzoek(QStringLiteral("http://example.org/s/"));
    const struct {
        const char* wat;
        const twebverzoek& verzoek;
        long status;
        // Whether a key was already asked for; it turns a 403 into the end instead of a second
        // question.
        bool gevraagd;
        twebvervolg vervolg;
    } gevallen[] = {
        {"answers given", antwoorden, 200, false, twebvervolg::klaar},
        {"no key of ours: ask once", antwoorden, 403, false, twebvervolg::vraagsleutel},
        {"the typed key refused", antwoorden, 403, true, twebvervolg::sleutelgeweigerd},
        {"no answers page: an earlier site", antwoorden, 404, false, twebvervolg::oudbestand},
        {"a redirect is not followed", antwoorden, 302, false, twebvervolg::bestaatniet},
        {"a server error", antwoorden, 500, false, twebvervolg::bestaatniet},
        {"the earlier site's file", oudveilig, 200, false, twebvervolg::klaar},
        {"no file on a secure earlier site", oudveilig, 404, false, twebvervolg::bestaatniet},
        {"plain http, an earlier site", oudhttp, 200, false, twebvervolg::klaar},
        {"plain http, a new site", oudhttp, 404, false, twebvervolg::alleenhttps},
        {"plain http, refused", oudhttp, 403, false, twebvervolg::bestaatniet},
    };
    EXPECT_FALSE(oudveilig.metsleutel);
    EXPECT_EQ(oudveilig.adres, "https://example.org/s/data/datafile.txt");
    for (const auto& g : gevallen)
        EXPECT_EQ(webvervolg(g.verzoek, g.status, g.gevraagd), g.vervolg) << g.wat;
}
