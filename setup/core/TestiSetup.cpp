/*
 * Holds the installer's texts as two fixed tables, one Italian and one English, and hands out the
 * one asked for. Each table is a brace list that fills TestiSetup by position, so the order of the
 * literals is tied to the order in which the struct declares its members. Callers read a text by
 * member name and call again with the other flag when the user changes language; nothing here
 * remembers which language is in use.
 */
#include "setup/core/TestiSetup.h"

namespace setup {

// Both tables are built on the first call, whichever language it asks for, and live to the end of
// the program. A caller may therefore hold the returned reference as long as it likes, but one
// taken before a change of language goes on giving the old texts.
const TestiSetup& Testi(bool italiano) {
    // Position alone decides where a literal goes: the first fills titolo, the sixth, "<
    // &Indietro", fills indietro. Adjacent literals with no comma between them count as one, which
    // is how notaDisinstallazione, the fifth, spans two source lines. Inside a run of string
    // members a text moved by one place still compiles, so a new member needs its literal at the
    // same place in both tables.
    static const TestiSetup it{
        "VUX9 calcolo strutturale",
        "procedura di installazione - [ pag. ",
        "Salve",
        "KELPinstall ti guiderà nell' installazione del nuovo pacchetto VUX9. ",
        "Se poi vorrai disinstallare il pacchetto VUX9, KELPremove ripristinerà la situazione precedente "
        "senza lasciare alcun residuo nel tuo computer.",
        "< &Indietro", "&Avanti >", "Inst&alla >", "A&nnulla", "Chiudi",
        "Il pacchetto VUX9 verrà installato nella cartella :",
        "Il pacchetto VUX9 è già installato nella cartella :",
        " Operazione di reinstallazione ", "completa", "veloce",
        " Opzioni di avvio ", "icona di avvio sullo sfondo dello schermo", "avvio automatico all' avvio del sistema",
        "utilizzatore", "società",
        "copiatura Remove.exe nella cartella", "copiatura files di pacchetto nella cartella",
        "copiatura files exe nella cartella", "copiatura esempi nella cartella", "copiatura files di traduzione",
        "scrittura file ",
        "Registrazione utente :", "Collegamento in menù Avvio :", "Collegamento su Desktop :",
        "Collegamento in StartUp :",
        "Installazione completata.",
        "Installazione VUX9 completata.", "Reinstallazione VUX9 completata.",
        "Reinstallazione veloce VUX9 completata.",
        {"N.B.  Gli archivi delle sezioni in acciaio", "(zurivov.acc) e delle travi in cemento armato",
         "precompresso (zurivov.cap) non vengono installati",
         "perchè le versioni già presenti sono state personalizzate."},
        {"N.B.  L' archivio delle travi in cemento armato", "precompresso (zurivov.cap) non viene installato",
         "perchè la versione già presente è stata personalizzata."},
        {"N.B.  L' archivio delle sezioni in acciaio", "(zurivov.acc) non viene installato perchè",
         "la versione già presente è stata personalizzata."},
        "Impossibile copiare il file REMOVE.EXE",
        "Installazione non completata.",
        "Installazione VUX9 non completata.", "Reinstallazione VUX9 non completata.",
        "Reinstallazione veloce VUX9 non completata.",
        "Non è stato possibile scrivere:", "... e altri file: ", "Vedere il registro dell' installazione.",
        "impossibile scrivere",
        "Il pacchetto VUX9 non può essere installato nella cartella :",
        "La cartella non può essere creata o non è scrivibile.\nNon è stato modificato nulla.",
        "Il percorso passa per un collegamento o una cartella che un altro utente può modificare, "
        "dove i programmi potrebbero essere sostituiti:",
        "Non è stato modificato nulla.",
    };
    // An & in a button text marks the letter that works with Alt: "&Next >" answers to Alt+N. The
    // three bracketed notes are lists of lines and come in the order both files, girders, steel;
    // the leading spaces set the later lines in under the "N.B.".
    static const TestiSetup en{
        "VUX9 structural toolkit",
        "setup procedure         [ page ",
        "Hi",
        "KELPinstall will setup VUX9 toolkit on your computer.",
        "Then if you want to uninstall VUX9 toolkit, KELPremove will remove any file on your computer.",
        "< &Back", "&Next >", "Inst&all >", "&Stop", "Close",
        "VUX9 toolkit will be installed in the folder :",
        "VUX9 toolkit is already installed in the folder :",
        " Re-installation ", "full", "quick",
        " Start options ", "start icon on the desktop", "auto start at the system start",
        "user", "company",
        "copying Remove.exe in folder", "copying setup files in folder", "copying exe files in folder",
        "copying examples in folder", "copying translation files in folder", "writing file ",
        "User registration :", "Link in menù Start :", "Link on Desktop :", "Link in StartUp :",
        "Installation completed.",
        "VUX9 setup completed.", "Full VUX9 re-setup completed.", "Quick VUX9 re-setup completed.",
        {"N.B. The steel sections database (file ZURIVOV.ACC)",
         "     and the precasted girders database (file ZURIVOV.CAP)",
         "     were not installed because the existing versions", "     have been customized."},
        {"N.B. The precasted girders database (file ZURIVOV.CAP)",
         "     was not installed because the existing version", "     have been customized."},
        {"N.B. The steel sections database (file ZURIVOV.ACC)",
         "     was not installed because the existing version", "     have been customized."},
        "Cannot copy file REMOVE.EXE",
        "Installation not completed.",
        "VUX9 setup not completed.", "Full VUX9 re-setup not completed.", "Quick VUX9 re-setup not completed.",
        "These files could not be written:", "... and other files: ", "See the setup log.",
        "cannot write",
        "VUX9 toolkit cannot be installed in the folder :",
        "The folder cannot be created or written.\nNothing was changed.",
        "The path goes through a link or folder that another user can change, where the programs could "
        "be replaced:",
        "Nothing was changed.",
    };
    return italiano ? it : en;
}

}  // namespace setup
