// Cases for a reader's count of entries against the end of the data: a count
// the data end right after ends the read at once with ErroreIO 100 (past a
// Ctrl-Z every read gives an empty value without failing, so the list would
// otherwise read as so many empty entries); a count of none, or one the data
// go on after, is read as it is.
#pragma once

#include <gtest/gtest.h>

#include <functional>

#include "foundation/TxtFls.h"
#include "tests/foundation/Supporto.h"

namespace suite::test {

/// Runs the cases through `conteggio`, which reads one count from the file.
inline void ProvaConteggioFineDati(const std::function<int(FileTesto&)>& conteggio) {
    const struct {
        const char* caso;
        const char* byte;
        int conteggio;  ///< -1: the read ends with ErroreIO 100
    } casi[] = {
        {"entries, then a Ctrl-Z", "3\r\n\x1a" "1\r\n2\r\n3\r\n", -1},
        {"entries, then the end of the file", "3\r\n", -1},
        {"entries, a Ctrl-Z on the count's line", "3\x1a\r\n1\r\n", -1},
        {"none, then a Ctrl-Z", "0\r\n\x1a", 0},
        {"entries that follow", "3\r\n1.5\r\n", 3},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.caso);
        CartellaTemporanea cartella;
        ScriviFile("conteggio.txt", c.byte);
        FileTesto f("conteggio.txt");
        f.ApriTesto();
        if (c.conteggio < 0) {
            try {
                conteggio(f);
                ADD_FAILURE() << "the count was read";
            } catch (const ErroreIO& e) {
                EXPECT_EQ(e.Codice(), 100);
            }
        } else {
            EXPECT_EQ(conteggio(f), c.conteggio);
        }
    }
}

}  // namespace suite::test
