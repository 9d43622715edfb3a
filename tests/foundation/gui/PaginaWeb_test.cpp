// A web page of the help menus that no browser opens is said, with its address.
#include "foundation/gui/PaginaWeb.h"

#include <gtest/gtest.h>

#include <QUrl>

#include <string>
#include <vector>

#include "tests/foundation/Supporto.h"

namespace suite {
namespace {

TEST(ApriPaginaWeb, APageThatNoBrowserOpensIsSaidWithItsAddress) {
    const QUrl indirizzo(QStringLiteral("http://www.example.com/sito_nuovo/download.php"));
    struct Caso {
        const char* nome;
        bool aperta;
        std::size_t messaggi;
    };
    const Caso casi[] = {{"a browser opens it", true, 0}, {"no browser opens it", false, 1}};
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        test::MessaggiRegistrati messaggi;
        std::vector<QUrl> chieste;
        ApriPaginaWeb(
            [&](const QUrl& u) {
                chieste.push_back(u);
                return c.aperta;
            },
            indirizzo);
        EXPECT_EQ(chieste, std::vector<QUrl>{indirizzo});
        ASSERT_EQ(messaggi.testi.size(), c.messaggi);
        for (const std::string& t : messaggi.testi)
            EXPECT_NE(t.find("http://www.example.com/sito_nuovo/download.php"), std::string::npos) << t;
    }
}

}  // namespace
}  // namespace suite
