// Tests of the configuration reader, its text helpers, the cipher key
// setting and the writer behind lza-config.
#include "base/Cfg.h"

#include <fcntl.h>
#include <grp.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "base/Cfg_Schreiben.h"
#include "base/Idea.h"

namespace fs = std::filesystem;

namespace {

// Digit-form cipher text of "klar" under the key in use.
std::string Z(const std::string& klar)
{
    std::vector<char> puffer(static_cast<std::size_t>(Idea_CipLen(klar.c_str(), IDEA_ZIFFERN)));
    Idea_Verschl(klar.c_str(), puffer.data(), Cfg_Schluessel(), IDEA_ZIFFERN);
    return std::string(puffer.data());
}

// A temporary folder and a clean cipher key setting for each test.
class CfgTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        const char* alt = std::getenv(CFG_SCHLUESSEL_VARIABLE);
        if (alt != nullptr) alterSchluessel_ = alt;
        unsetenv(CFG_SCHLUESSEL_VARIABLE);
        std::string vorlage = (fs::temp_directory_path() / "cfg_test.XXXXXX").string();
        ASSERT_NE(mkdtemp(vorlage.data()), nullptr);
        ordner_ = vorlage;
    }

    void TearDown() override
    {
        if (alterSchluessel_)
            setenv(CFG_SCHLUESSEL_VARIABLE, alterSchluessel_->c_str(), 1);
        else
            unsetenv(CFG_SCHLUESSEL_VARIABLE);
        std::error_code ec;
        fs::remove_all(ordner_, ec);
    }

    std::string Datei(const std::string& inhalt, const std::string& name = "test.ini")
    {
        fs::path p = ordner_ / name;
        std::ofstream(p, std::ios::binary) << inhalt;
        return p.string();
    }

    std::string Lesen(const std::string& datei, const char* name, const char* schluessel = "")
    {
        Cfg_WertLesen(schluessel, name, 0, datei.c_str());
        return Cfg_Leser().Wert;
    }

    fs::path ordner_;
    std::optional<std::string> alterSchluessel_;
};

}  // namespace

TEST(StrTest, PosN)
{
    struct Fall {
        const char* text;
        char ch;
        int32_t c;
        int32_t erwartet;
    };
    const Fall faelle[] = {
        {"a;b;c", ';', 1, 1},
        {"a;b;c", ';', 2, 3},
        {"a;b;c", ';', 3, 3},   // fewer occurrences: the last one
        {"a;b;c;d", ';', 2, 3}, // stops at the c-th
        {";;", ';', 2, 1},
        {"abc", ';', 1, -1},
        {"", ';', 1, -1},
        {"a;b", ';', 0, -1},
        {"ab\n", '\n', 1, 2},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(Str_PosN(f.text, f.ch, f.c), f.erwartet) << '"' << f.text << "\" c=" << f.c;
}

TEST(StrTest, Teil)
{
    char ziel[16];
    EXPECT_STREQ(Str_Teil("abcdef", 1, 3, ziel), "bcd");
    EXPECT_STREQ(Str_Teil("abcdef", 1, 0, ziel), "bcdef");  // 0: rest of the text
    EXPECT_STREQ(Str_Teil("abcdef", 6, 0, ziel), "");
    std::strcpy(ziel, "keep");
    EXPECT_STREQ(Str_Teil("abcdef", 2, -1, ziel), "keep");  // negative: untouched
    EXPECT_STREQ(Str_Teil("abcdef", 9, 2, ziel), "keep");   // start past the text

    // Cut to the target, never past it.
    char klein[5];
    std::memset(klein, '#', sizeof klein);
    Str_Teil("abcdefgh", 0, 0, klein);
    EXPECT_STREQ(klein, "abcd");
    Str_Teil("abcdefgh", 2, 30, klein);
    EXPECT_STREQ(klein, "cdef");
    // A length past the text's end copies up to its terminator.
    EXPECT_STREQ(Str_Teil("ab", 0, 10, ziel), "ab");
}

TEST_F(CfgTest, ReaderCases)
{
    struct Fall {
        const char* was;
        std::string inhalt;
        const char* name;
        std::string erwartet;
        std::string schluessel = "";  // the key looked up besides the name
    };
    const std::string a = Z("alpha");
    const std::string b = Z("bravo");
    // A first line one longer than the reader keeps, its second ';' the
    // character past the bound: kept whole, its key would be the 'k's; as
    // kept, it has one ';' only, and so the key "".
    const std::string kurz(CFG_ZEILE1_MAX - 2, 'k');
    const std::string zuLang = "x;" + kurz + ";";
    const Fall faelle[] = {
        {"plain pair", "x;K1;\n1;LOGIN;" + a + "\n", "LOGIN", "alpha"},
        {"name not in file", "x;K1;\n1;LOGIN;" + a + "\n", "PASS", ""},
        {"empty key answers LOGIN", "x;\n5;OTHER;" + a + "\n", "LOGIN", "alpha"},
        {"empty key answers PASS", "x;\n5;OTHER;" + a + "\n", "PASS", "alpha"},
        {"empty key answers NET8", "nokey\n5;OTHER;" + a + "\n", "NET8", "alpha"},
        {"number 0 answers LOGIN", "x;K;\n0;OTHER;" + a + "\n", "LOGIN", "alpha"},
        {"number 0 answers NET8", "x;K;\n0;OTHER;" + a + "\n", "NET8", "alpha"},
        {"no digits is number 0", "x;K;\nn;OTHER;" + a + "\n", "PASS", "alpha"},
        {"first LOGIN wins", "x;K1;\n1;LOGIN;" + a + "\nx;K2;\n2;LOGIN;" + b + "\n", "LOGIN", "alpha"},
        {"later pair found", "x;K1;\n1;PASS;" + a + "\nx;K2;\n2;LOGIN;" + b + "\n", "LOGIN", "bravo"},
        {"empty value wins as well", "x;K1;\n1;LOGIN;\nx;K2;\n2;LOGIN;" + b + "\n", "LOGIN", ""},
        {"side-by-side ';' key is not empty", "x;;y\n1;OTHER;" + a + "\nx;K2;\n2;LOGIN;" + b + "\n", "LOGIN",
         "bravo"},
        {"last line without line end", "x;K1;\n1;LOGIN;" + a, "LOGIN", ""},
        {"single first line", "x;K1;\n", "LOGIN", ""},
        {"empty file", "", "LOGIN", ""},
        {"23 digits", "x;K1;\n1;LOGIN;" + Z("abcd") + "123\n", "LOGIN", "abcd"},
        {"20 digits, three characters", "x;K1;\n1;LOGIN;" + Z("abc") + "\n", "LOGIN", "abc"},
        {"CR LF line ends", "x;K1;\r\n1;LOGIN;" + a + "\r\n", "LOGIN", "alpha"},
        {"long first line is cut, pairing kept",
         "x;K1;" + std::string(300, 'x') + "\n1;OTHER;" + a + "\nx;K2;\n2;LOGIN;" + b + "\n", "LOGIN", "bravo"},
        {"long second line is cut", "x;K1;\n1;LOGIN;" + Z("abc") + std::string(500, '7') + "\n", "LOGIN",
         "abc"},
        {"first line one past the bound has the empty key", zuLang + "\n5;OTHER;" + a + "\nx;K2;\n2;LOGIN;" + b + "\n",
         "LOGIN", "alpha"},
        {"first line one past the bound: nothing by the key cut off", zuLang + "\n5;OTHER;" + a + "\n", "none", "",
         kurz},
    };
    int i = 0;
    for (const Fall& f : faelle) {
        std::string datei = Datei(f.inhalt, "fall" + std::to_string(i++) + ".ini");
        EXPECT_EQ(Lesen(datei, f.name, f.schluessel.c_str()), f.erwartet) << f.was;
    }
}

TEST_F(CfgTest, ReaderStateHoldsTheMatchingPair)
{
    // The side-by-side ';' take the rest of the line, line end included.
    std::string datei = Datei("x;;y\r\n42;LOGIN;" + Z("v") + "\n");
    Cfg_WertLesen("nothing", "LOGIN", -1, datei.c_str());
    EXPECT_STREQ(Cfg_Leser().Schluessel, ";y\n");
    EXPECT_EQ(Cfg_Leser().Nummer, 42);
    EXPECT_STREQ(Cfg_Leser().Name, "LOGIN");
    EXPECT_STREQ(Cfg_Leser().Wert, "v");

    // A pair can also be found by its key or its number.
    std::string zwei = Datei("x;K1;\n1;A;" + Z("one") + "\nx;K2;\n  -7;B;" + Z("two") + "\n", "zwei.ini");
    Cfg_WertLesen("K2", "none", 99, zwei.c_str());
    EXPECT_STREQ(Cfg_Leser().Wert, "two");
    Cfg_WertLesen("none", "none", -7, zwei.c_str());
    EXPECT_STREQ(Cfg_Leser().Wert, "two");

    // One ';' in the second line: no name, the value after it.
    std::string eins = Datei("x;K1;\n7;" + Z("v") + "\n", "eins.ini");
    Cfg_WertLesen("none", "", -1, eins.c_str());
    EXPECT_EQ(Cfg_Leser().Nummer, 7);
    EXPECT_STREQ(Cfg_Leser().Wert, "v");

    // No ';' in the second line: no name and the number 0, so the pair
    // answers the lookup and the pair after it is not read.
    std::string ohne = Datei("x;K1;\nLOGIN\nx;K2;\n2;LOGIN;" + Z("bravo") + "\n", "ohne.ini");
    Cfg_WertLesen("", "LOGIN", 0, ohne.c_str());
    EXPECT_EQ(Cfg_Leser().Nummer, 0);
    EXPECT_STREQ(Cfg_Leser().Name, "");
    EXPECT_STREQ(Cfg_Leser().Schluessel, "K1");
    EXPECT_LE(std::strlen(Cfg_Leser().Wert), 1u);  // "LOGIN\n" is one unreadable word

    // No match clears the whole state, and so does a missing file.
    Cfg_WertLesen("none", "none", 99, zwei.c_str());
    EXPECT_EQ(Cfg_Leser().Nummer, 0);
    EXPECT_STREQ(Cfg_Leser().Schluessel, "");
    EXPECT_STREQ(Cfg_Leser().Name, "");
    EXPECT_STREQ(Cfg_Leser().Wert, "");
    Cfg_WertLesen("K1", "A", 1, datei.c_str());
    Cfg_WertLesen("K1", "A", 1, (ordner_ / "missing.ini").c_str());
    EXPECT_STREQ(Cfg_Leser().Wert, "");
    EXPECT_STREQ(Cfg_Leser().Name, "");
}

// A first line that fills the reader's bound exactly, its second ';' the last
// character kept: the key is everything between the two ';', so the pair is
// found by that key and does not answer a lookup of the empty key. The line
// buffer holds the whole line, its line end and the terminator; the sanitized
// build sees a write past it.
TEST_F(CfgTest, FirstLineAtTheBoundKeepsItsKey)
{
    const std::string schluessel(CFG_ZEILE1_MAX - 3, 'k');
    const std::string erste = "x;" + schluessel + ";";
    ASSERT_EQ(erste.size(), static_cast<std::size_t>(CFG_ZEILE1_MAX));
    for (const char* ende : {"\n", "\r\n"}) {
        SCOPED_TRACE(std::strlen(ende) == 1 ? "LF" : "CR LF");
        std::string datei = Datei(erste + ende + "1;LOGIN;" + Z("alpha") + ende +
                                  "x;K2;\n2;LOGIN;" + Z("bravo") + "\n");
        Cfg_WertLesen(schluessel.c_str(), "none", -1, datei.c_str());
        EXPECT_STREQ(Cfg_Leser().Wert, "alpha");
        EXPECT_EQ(std::string(Cfg_Leser().Schluessel), schluessel);
        EXPECT_EQ(Cfg_Leser().Nummer, 1);
        EXPECT_STREQ(Cfg_Leser().Name, "LOGIN");

        Cfg_WertLesen("", "none", -1, datei.c_str());
        EXPECT_STREQ(Cfg_Leser().Wert, "") << "the pair must not have the empty key";
        EXPECT_EQ(Lesen(datei, "LOGIN"), "alpha") << "the lookups of the run still find it";
    }
}

TEST_F(CfgTest, CipherKeySetting)
{
    EXPECT_STREQ(Cfg_Schluessel(), "KVELMAR");
    setenv(CFG_SCHLUESSEL_VARIABLE, "ABCDEFG", 1);
    EXPECT_STREQ(Cfg_Schluessel(), "ABCDEFG");
    setenv(CFG_SCHLUESSEL_VARIABLE, "ABCDEFGHIJ", 1);
    EXPECT_STREQ(Cfg_Schluessel(), "ABCDEFG");
    setenv(CFG_SCHLUESSEL_VARIABLE, "", 1);
    EXPECT_STREQ(Cfg_Schluessel(), "KVELMAR");
}

TEST_F(CfgTest, WrongKeyGivesAnotherText)
{
    std::string datei = Datei("x;K1;\n1;LOGIN;" + Z("secret") + "\n");
    setenv(CFG_SCHLUESSEL_VARIABLE, "OTHERKY", 1);
    std::string falsch = Lesen(datei, "LOGIN");
    EXPECT_NE(falsch, "secret");
    unsetenv(CFG_SCHLUESSEL_VARIABLE);
    EXPECT_EQ(Lesen(datei, "LOGIN"), "secret");
}

TEST_F(CfgTest, LoginReadFromTheSuiteFolder)
{
    // The run's working directory lies four levels below the suite's root.
    fs::path arbeit = ordner_ / "a" / "b" / "c" / "d";
    fs::create_directories(arbeit);
    fs::create_directories(ordner_ / "files");
    Datei("x;K1;\n1;LOGIN;" + Z("scott") + "\nx;K2;\n2;PASS;" + Z("tiger") + "\nx;K3;\n3;NET8;" + Z("orcl") + "\n",
          "files/nardovine.ini");

    char login[CFG_LOGIN_GROESSE];
    char pass[CFG_LOGIN_GROESSE];
    char net8[CFG_LOGIN_GROESSE];
    fs::path vorher = fs::current_path();
    fs::current_path(arbeit);
    Cfg_LoginLesen(login, pass, net8);
    fs::current_path(vorher);
    EXPECT_STREQ(login, "scott");
    EXPECT_STREQ(pass, "tiger");
    EXPECT_STREQ(net8, "orcl");
    // The values are left in the caller's buffers alone: the reader state
    // holds no byte of the last one read.
    const CfgLeser& leser = Cfg_Leser();
    const char* roh = reinterpret_cast<const char*>(&leser);
    EXPECT_EQ(std::count(roh, roh + sizeof leser, '\0'), static_cast<std::ptrdiff_t>(sizeof leser));

    // Without the file all three are empty.
    fs::current_path(ordner_);
    std::strcpy(login, "x");
    Cfg_LoginLesen(login, pass, net8);
    fs::current_path(vorher);
    EXPECT_STREQ(login, "");
    EXPECT_STREQ(pass, "");
    EXPECT_STREQ(net8, "");
}

TEST_F(CfgTest, WrittenFileReadsBack)
{
    setenv(CFG_SCHLUESSEL_VARIABLE, "TESTKEY", 1);
    const std::string voll(40, 'p');
    std::string datei = (ordner_ / "neu" / "tief" / "nardovine.ini").string();
    ASSERT_EQ(Cfg_DateiSchreiben(datei.c_str(), "scott", voll.c_str(), "", Cfg_Schluessel()), CFG_SCHREIBEN_OK);

    // Each pair answers only its own name, even to the run's key "" and number 0.
    EXPECT_EQ(Lesen(datei, "LOGIN"), "scott");
    EXPECT_EQ(Lesen(datei, "PASS"), voll);
    EXPECT_EQ(Lesen(datei, "NET8"), "");
    EXPECT_STREQ(Cfg_Leser().Name, "NET8");  // found, with an empty value
    EXPECT_EQ(Lesen(datei, "OTHER"), "");

    struct stat st {};
    ASSERT_EQ(stat(datei.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);

    // The file holds no plain value.
    std::ifstream ein(datei);
    std::string inhalt((std::istreambuf_iterator<char>(ein)), std::istreambuf_iterator<char>());
    EXPECT_EQ(inhalt.find("scott"), std::string::npos);
    EXPECT_EQ(inhalt.find(voll), std::string::npos);

    // Under the default key the values do not read back.
    unsetenv(CFG_SCHLUESSEL_VARIABLE);
    EXPECT_NE(Lesen(datei, "LOGIN"), "scott");
}

TEST_F(CfgTest, WriterRefusesLongValuesAndKeepsTheOldFile)
{
    std::string datei = (ordner_ / "nardovine.ini").string();
    ASSERT_EQ(Cfg_DateiSchreiben(datei.c_str(), "scott", "tiger", "orcl", Cfg_Schluessel()), CFG_SCHREIBEN_OK);
    const std::string lang(41, 'x');
    EXPECT_EQ(Cfg_DateiSchreiben(datei.c_str(), "other", lang.c_str(), "orcl", Cfg_Schluessel()),
              CFG_SCHREIBEN_ZU_LANG);
    EXPECT_EQ(Lesen(datei, "LOGIN"), "scott");
    EXPECT_EQ(Cfg_DateiSchreiben((ordner_ / "nie.ini").c_str(), lang.c_str(), "", "", Cfg_Schluessel()),
              CFG_SCHREIBEN_ZU_LANG);
    EXPECT_FALSE(fs::exists(ordner_ / "nie.ini"));

    // A folder that cannot be created: its place is taken by a file.
    Datei("", "blockiert");
    EXPECT_EQ(Cfg_DateiSchreiben((ordner_ / "blockiert" / "x.ini").c_str(), "a", "b", "c", Cfg_Schluessel()),
              CFG_SCHREIBEN_ORDNER);

    // No temporary file is left behind.
    int dateien = 0;
    for (const auto& e : fs::directory_iterator(ordner_)) {
        (void)e;
        ++dateien;
    }
    EXPECT_EQ(dateien, 2);  // nardovine.ini and blockiert
}

// Replacing a file keeps its owner, group and mode: root writing the file of
// the run's user leaves it to that user.
TEST_F(CfgTest, ReplacedFileKeepsOwnerGroupAndMode)
{
    if (::geteuid() != 0) GTEST_SKIP() << "needs root, to give a file to another user";
    constexpr uid_t kNobody = 65534;
    constexpr gid_t kNogroup = 65534;
    std::string datei = (ordner_ / "nardovine.ini").string();
    ASSERT_EQ(Cfg_DateiSchreiben(datei.c_str(), "alt", "alt", "alt", Cfg_Schluessel()), CFG_SCHREIBEN_OK);
    ASSERT_EQ(::chown(datei.c_str(), kNobody, kNogroup), 0);
    ASSERT_EQ(::chmod(datei.c_str(), 0640), 0);

    ASSERT_EQ(Cfg_DateiSchreiben(datei.c_str(), "scott", "tiger", "orcl", Cfg_Schluessel()), CFG_SCHREIBEN_OK);
    struct stat st {};
    ASSERT_EQ(::stat(datei.c_str(), &st), 0);
    EXPECT_EQ(st.st_uid, kNobody);
    EXPECT_EQ(st.st_gid, kNogroup);
    EXPECT_EQ(st.st_mode & 07777, 0640u);
    EXPECT_EQ(Lesen(datei, "LOGIN"), "scott");

    // A new file is root's, readable by root alone.
    std::string neu = (ordner_ / "neu.ini").string();
    ASSERT_EQ(Cfg_DateiSchreiben(neu.c_str(), "scott", "tiger", "orcl", Cfg_Schluessel()), CFG_SCHREIBEN_OK);
    ASSERT_EQ(::stat(neu.c_str(), &st), 0);
    EXPECT_EQ(st.st_uid, 0u);
    EXPECT_EQ(st.st_mode & 07777, 0600u);
}

// Another user who may write the folder replaces none of root's files with
// one of their own, but does replace their own file.
TEST_F(CfgTest, AnotherUserCannotTakeOverTheFile)
{
    if (::geteuid() != 0) GTEST_SKIP() << "needs root, to act as another user";
    constexpr uid_t kNobody = 65534;
    constexpr gid_t kNogroup = 65534;
    fs::path offen = ordner_ / "offen";
    fs::create_directories(offen);
    ASSERT_EQ(::chmod(ordner_.c_str(), 0755), 0);
    ASSERT_EQ(::chmod(offen.c_str(), 0777), 0);
    std::string fremd = (offen / "root.ini").string();
    std::string eigen = (offen / "nobody.ini").string();
    for (const std::string& d : {fremd, eigen})
        ASSERT_EQ(Cfg_DateiSchreiben(d.c_str(), "alt", "alt", "alt", Cfg_Schluessel()), CFG_SCHREIBEN_OK);
    ASSERT_EQ(::chown(eigen.c_str(), kNobody, kNogroup), 0);
    ASSERT_EQ(::chmod(eigen.c_str(), 0640), 0);

    // What Cfg_DateiSchreiben gives as nobody, for each file.
    auto alsNobody = [](const std::string& d) {
        pid_t kind = ::fork();
        if (kind == 0) {
            if (::setgroups(0, nullptr) != 0 || ::setgid(kNogroup) != 0 || ::setuid(kNobody) != 0) ::_exit(99);
            ::_exit(Cfg_DateiSchreiben(d.c_str(), "neu", "neu", "neu", Cfg_Schluessel()));
        }
        int status = 0;
        ::waitpid(kind, &status, 0);
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    };
    EXPECT_EQ(alsNobody(fremd), CFG_SCHREIBEN_EIGNER);
    EXPECT_EQ(Lesen(fremd, "LOGIN"), "alt");
    struct stat st {};
    ASSERT_EQ(::stat(fremd.c_str(), &st), 0);
    EXPECT_EQ(st.st_uid, 0u);

    EXPECT_EQ(alsNobody(eigen), CFG_SCHREIBEN_OK);
    EXPECT_EQ(Lesen(eigen, "LOGIN"), "neu");
    ASSERT_EQ(::stat(eigen.c_str(), &st), 0);
    EXPECT_EQ(st.st_uid, kNobody);
    EXPECT_EQ(st.st_mode & 07777, 0640u);

    // No temporary file is left behind.
    int dateien = 0;
    for (const auto& e : fs::directory_iterator(offen)) {
        (void)e;
        ++dateien;
    }
    EXPECT_EQ(dateien, 2);
}

// What lza-config refuses to write: values the run refuses at every start.
TEST(CfgWertePruefen, RefusesWhatTheRunCannotConnectWith)
{
    const std::string v40(40, 'v'), v41(41, 'v');
    const struct {
        std::string login, passwort, dienst;
        int32_t erwartet;
    } faelle[] = {
        {"scott", "tiger", "orcl", CFG_SCHREIBEN_OK},
        {"", "tiger", "orcl", CFG_SCHREIBEN_LEER},
        {"scott", "", "orcl", CFG_SCHREIBEN_LEER},
        {"scott", "tiger", "", CFG_SCHREIBEN_LEER},
        {v41, "", "", CFG_SCHREIBEN_ZU_LANG},  // the length is named first
        {"scott", v41, "orcl", CFG_SCHREIBEN_ZU_LANG},
        {v40, v40, std::string(18, 's'), CFG_SCHREIBEN_OK},  // 40 + 1 + 40 + 1 + 18 = 100
        {v40, v40, std::string(19, 's'), CFG_SCHREIBEN_VERBINDUNG},
        {v40, v40, v40, CFG_SCHREIBEN_VERBINDUNG},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(Cfg_WertePruefen(f.login.c_str(), f.passwort.c_str(), f.dienst.c_str()), f.erwartet)
            << f.login.size() << " " << f.passwort.size() << " " << f.dienst.size();
}

#ifdef LZA_BINARY_DIR
// Runs the built tool when it is there (the project build makes it first).
TEST_F(CfgTest, ToolWritesAFileAndNeverPrintsValues)
{
    fs::path tool = fs::path(LZA_BINARY_DIR) / "lza-config";
    if (!fs::exists(tool)) GTEST_SKIP() << "lza-config not built";
    std::string datei = (ordner_ / "cfg" / "nardovine.ini").string();
    std::string ausgabe = (ordner_ / "ausgabe.txt").string();
    auto lauf = [&](const std::string& argumente, const std::string& eingabe = "") {
        std::string cmd = "printf '" + eingabe + "' | '" + tool.string() + "' " + argumente + " >'" + ausgabe +
                          "' 2>&1";
        int rc = std::system(cmd.c_str());
        return WIFEXITED(rc) ? WEXITSTATUS(rc) : -1;
    };
    auto gedruckt = [&]() {
        std::ifstream ein(ausgabe);
        return std::string((std::istreambuf_iterator<char>(ein)), std::istreambuf_iterator<char>());
    };

    EXPECT_EQ(lauf("'" + datei + "' scott+v+ tiger+v+ orcl+v+"), 0);
    EXPECT_EQ(gedruckt().find("+v+"), std::string::npos) << gedruckt();
    EXPECT_EQ(Lesen(datei, "LOGIN"), "scott+v+");
    EXPECT_EQ(Lesen(datei, "PASS"), "tiger+v+");
    EXPECT_EQ(Lesen(datei, "NET8"), "orcl+v+");

    EXPECT_EQ(lauf("--stdin '" + datei + "'", "u1+v+\\np1+v+\\r\\ns1+v+\\n"), 0);
    EXPECT_EQ(gedruckt().find("+v+"), std::string::npos) << gedruckt();
    EXPECT_EQ(Lesen(datei, "PASS"), "p1+v+");
    EXPECT_EQ(Lesen(datei, "NET8"), "s1+v+");

    const std::string lang(41, 'q');
    EXPECT_EQ(lauf("'" + datei + "' u " + lang + " s"), 2);
    EXPECT_NE(gedruckt().find("PASSWORD is longer than 40"), std::string::npos) << gedruckt();
    EXPECT_EQ(gedruckt().find(lang), std::string::npos);
    EXPECT_EQ(Lesen(datei, "PASS"), "p1+v+");

    // Values the run would refuse: nothing is written, no value printed.
    const std::string v40(40, 'q');
    EXPECT_EQ(lauf("'" + datei + "' " + v40 + " " + v40 + " s+v+s+v+s+v+s+v+s+v+"), 2);
    EXPECT_NE(gedruckt().find("at most 100"), std::string::npos) << gedruckt();
    EXPECT_EQ(gedruckt().find(v40), std::string::npos);
    EXPECT_EQ(lauf("--stdin '" + datei + "'", "u\\n\\ns\\n"), 2);
    EXPECT_NE(gedruckt().find("PASSWORD is empty"), std::string::npos) << gedruckt();
    EXPECT_EQ(Lesen(datei, "PASS"), "p1+v+");

    // Values left off the command line are asked for only on a terminal.
    EXPECT_EQ(lauf("'" + datei + "' only-two"), 2);
    EXPECT_NE(gedruckt().find("no terminal"), std::string::npos) << gedruckt();
    EXPECT_EQ(lauf("--help"), 0);
    EXPECT_EQ(lauf("--stdin '" + datei + "'", "u\\np\\n"), 2);

    // More values than the tool takes, and a NUL byte through --stdin:
    // refused, nothing written.
    const struct {
        const char* was;
        std::string argumente, eingabe, meldung;
    } abgelehnt[] = {
        {"four values", "'" + datei + "' u p+v+ s x", "", "Usage:"},
        {"five values", "'" + datei + "' u p+v+ s x y", "", "Usage:"},
        {"--stdin and a value", "--stdin '" + datei + "' x", "u\\np+v+\\ns\\n", "Usage:"},
        {"NUL in LOGIN", "--stdin '" + datei + "'", "u\\000x\\np+v+\\ns\\n",
         "LOGIN holds a NUL character; nothing written"},
        {"NUL in PASSWORD", "--stdin '" + datei + "'", "u\\np+v+\\000\\ns\\n",
         "PASSWORD holds a NUL character; nothing written"},
    };
    for (const auto& f : abgelehnt) {
        SCOPED_TRACE(f.was);
        EXPECT_EQ(lauf(f.argumente, f.eingabe), 2);
        EXPECT_NE(gedruckt().find(f.meldung), std::string::npos) << gedruckt();
        EXPECT_EQ(gedruckt().find("+v+"), std::string::npos) << gedruckt();
        EXPECT_EQ(Lesen(datei, "PASS"), "p1+v+");
        EXPECT_EQ(std::distance(fs::directory_iterator(ordner_ / "cfg"), fs::directory_iterator()), 1);
    }
}

// lza-config on a terminal of its own (a pseudo-terminal): what the tool
// printed and echoed, read from the terminal's other side. With "angehalten"
// the terminal's output is stopped (as by Ctrl-S) before the tool starts, so
// that the tool's first write waits until Weiter.
class CfgTerminal {
public:
    explicit CfgTerminal(const std::vector<std::string>& argumente, bool angehalten = false)
    {
        haupt_ = ::posix_openpt(O_RDWR | O_NOCTTY);
        if (haupt_ < 0 || ::grantpt(haupt_) != 0 || ::unlockpt(haupt_) != 0) return;
        std::string neben = ::ptsname(haupt_);
        if (angehalten) {
            neben_ = ::open(neben.c_str(), O_RDWR | O_NOCTTY);
            if (neben_ < 0 || ::tcflow(neben_, TCOOFF) != 0) return;
        }
        std::vector<std::string> texte = {(fs::path(LZA_BINARY_DIR) / "lza-config").string()};
        texte.insert(texte.end(), argumente.begin(), argumente.end());
        std::vector<char*> argv;
        for (std::string& t : texte) argv.push_back(t.data());
        argv.push_back(nullptr);
        kind_ = ::fork();
        if (kind_ == 0) {
            if (neben_ >= 0) ::close(neben_);
            ::setsid();
            int fd = ::open(neben.c_str(), O_RDWR);  // becomes the controlling terminal
            if (fd < 0) ::_exit(126);
            for (int i = 0; i < 3; ++i) ::dup2(fd, i);
            ::execv(argv[0], argv.data());
            ::_exit(127);
        }
    }
    ~CfgTerminal()
    {
        if (kind_ > 0 && ::waitpid(kind_, nullptr, WNOHANG) == 0) {
            ::kill(kind_, SIGKILL);
            ::waitpid(kind_, nullptr, 0);
        }
        if (neben_ >= 0) ::close(neben_);
        if (haupt_ >= 0) ::close(haupt_);
    }

    // Lets the output stopped by "angehalten" go on.
    void Weiter() { ASSERT_EQ(::tcflow(neben_, TCOON), 0); }

    // Reads until the terminal has shown `text` after what was seen so far.
    bool Warten(const std::string& text)
    {
        for (int i = 0; i < 100; ++i) {
            std::size_t p = gezeigt_.find(text, gesehen_);
            if (p != std::string::npos) {
                gesehen_ = p + text.size();
                return true;
            }
            struct pollfd f = {haupt_, POLLIN, 0};
            if (::poll(&f, 1, 100) <= 0) continue;
            char puffer[256];
            ssize_t n = ::read(haupt_, puffer, sizeof puffer);
            if (n <= 0) return false;
            gezeigt_.append(puffer, static_cast<std::size_t>(n));
        }
        return false;
    }
    void Tippen(const std::string& text) { ASSERT_EQ(::write(haupt_, text.data(), text.size()), static_cast<ssize_t>(text.size())); }
    // The exit code, once the rest of the output has been read; -1 when the
    // tool has not ended by then (it is killed when the terminal goes).
    int Ende()
    {
        if (neben_ >= 0) ::close(neben_);
        neben_ = -1;
        Warten("\x01never");
        int status = 0;
        for (int i = 0; i < 1000; ++i) {
            if (::waitpid(kind_, &status, WNOHANG) == kind_) {
                kind_ = -1;
                return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
            }
            ::usleep(10000);
        }
        return -1;
    }
    bool Echo() const
    {
        struct termios t;
        return ::tcgetattr(haupt_, &t) == 0 && (t.c_lflag & ECHO) != 0;
    }
    const std::string& Gezeigt() const { return gezeigt_; }

private:
    int haupt_ = -1;
    int neben_ = -1;
    pid_t kind_ = -1;
    std::string gezeigt_;
    std::size_t gesehen_ = 0;
};

TEST_F(CfgTest, ToolAsksOnTheTerminalThePasswordWithoutEcho)
{
    fs::path tool = fs::path(LZA_BINARY_DIR) / "lza-config";
    if (!fs::exists(tool)) GTEST_SKIP() << "lza-config not built";
    std::string datei = (ordner_ / "nardovine.ini").string();
    {
        CfgTerminal t({datei});
        ASSERT_TRUE(t.Warten("LOGIN: ")) << t.Gezeigt();
        t.Tippen("scott+v+\n");
        ASSERT_TRUE(t.Warten("PASSWORD: ")) << t.Gezeigt();
        EXPECT_FALSE(t.Echo());
        t.Tippen("geheim+v+\n");
        ASSERT_TRUE(t.Warten("PASSWORD again: ")) << t.Gezeigt();
        t.Tippen("geheim+v+\n");
        ASSERT_TRUE(t.Warten("SERVICE: ")) << t.Gezeigt();
        EXPECT_TRUE(t.Echo());
        t.Tippen("orcl+v+\n");
        EXPECT_EQ(t.Ende(), 0) << t.Gezeigt();
        EXPECT_NE(t.Gezeigt().find("scott+v+"), std::string::npos) << "the login is echoed";
        EXPECT_EQ(t.Gezeigt().find("geheim"), std::string::npos) << t.Gezeigt();
        EXPECT_EQ(Lesen(datei, "LOGIN"), "scott+v+");
        EXPECT_EQ(Lesen(datei, "PASS"), "geheim+v+");
        EXPECT_EQ(Lesen(datei, "NET8"), "orcl+v+");
    }
    {
        // Login given: only the rest is asked for. Two passwords that
        // differ are asked again; three times, and nothing is written.
        CfgTerminal t({datei, "other"});
        for (const char* folge : {"try again", "try again", "nothing written"}) {
            ASSERT_TRUE(t.Warten("PASSWORD: ")) << t.Gezeigt();
            t.Tippen("eins+v+\n");
            ASSERT_TRUE(t.Warten("PASSWORD again: ")) << t.Gezeigt();
            t.Tippen("zwei+v+\n");
            ASSERT_TRUE(t.Warten(std::string("the two passwords differ; ") + folge)) << t.Gezeigt();
        }
        EXPECT_EQ(t.Ende(), 2) << t.Gezeigt();
        EXPECT_EQ(t.Gezeigt().find("+v+"), std::string::npos) << t.Gezeigt();
        EXPECT_EQ(t.Gezeigt().find("SERVICE"), std::string::npos) << t.Gezeigt();
        EXPECT_EQ(Lesen(datei, "LOGIN"), "scott+v+");
    }
    {
        // Stopped while the echo is off: the terminal gets its echo back.
        CfgTerminal t({datei, "other"});
        ASSERT_TRUE(t.Warten("PASSWORD: ")) << t.Gezeigt();
        EXPECT_FALSE(t.Echo());
        t.Tippen("\x03");  // Ctrl-C
        t.Ende();
        EXPECT_TRUE(t.Echo());
        EXPECT_EQ(Lesen(datei, "LOGIN"), "scott+v+");
    }
}

// On the terminal a value the run cannot use is refused as soon as it is
// typed and asked for again; a value from the command line is refused before
// anything is asked. Only passwords carry "+v+", which must never be shown.
TEST_F(CfgTest, ToolRefusesATypedValueAtOnce)
{
    fs::path tool = fs::path(LZA_BINARY_DIR) / "lza-config";
    if (!fs::exists(tool)) GTEST_SKIP() << "lza-config not built";
    std::string datei = (ordner_ / "nardovine.ini").string();
    const std::string l40(40, 'l'), p40(40, 'p');
    struct Schritt {
        std::string zeigt, tippen;
    };
    const struct Fall {
        const char* was;
        std::vector<std::string> argumente;
        std::vector<Schritt> schritte;
        int exitCode;
        std::string login;  // read back afterwards
        const char* nichtGezeigt;
    } faelle[] = {
        {"a long and an empty login, before the password is asked",
         {},
         {{"LOGIN: ", std::string(41, 'l') + "\n"},
          {"LOGIN is longer than 40 characters (41); try again", ""},
          {"LOGIN: ", "\n"},
          {"LOGIN is empty, which the run refuses; try again", ""},
          {"LOGIN: ", "scott\n"},
          {"PASSWORD: ", "geheim+v+\n"},
          {"PASSWORD again: ", "geheim+v+\n"},
          {"SERVICE: ", "orcl\n"}},
         0,
         "scott",
         nullptr},
        {"a long password, before it is asked a second time",
         {"scott"},
         {{"PASSWORD: ", std::string(41, 'p') + "+v+\n"},
          {"PASSWORD is longer than 40 characters (44); try again", ""},
          {"PASSWORD: ", "geheim+v+\n"},
          {"PASSWORD again: ", "geheim+v+\n"},
          {"SERVICE: ", "orcl\n"}},
         0,
         "scott",
         nullptr},
        {"the connect string, once the service is known",
         {l40, p40},
         {{"SERVICE: ", std::string(19, 's') + "\n"},
          {"make 101 characters; the run connects with at most 100, which leaves 18 for SERVICE; try again", ""},
          {"SERVICE: ", std::string(18, 's') + "\n"}},
         0,
         l40,
         nullptr},
        {"three refusals end it",
         {"scott"},
         {{"PASSWORD: ", "\n"},
          {"PASSWORD is empty, which the run refuses; try again", ""},
          {"PASSWORD: ", "\n"},
          {"PASSWORD is empty, which the run refuses; try again", ""},
          {"PASSWORD: ", "\n"},
          {"PASSWORD is empty, which the run refuses; nothing written", ""}},
         2,
         "alt",
         "SERVICE"},
        {"the end of the input", {}, {{"LOGIN: ", "\x04"}, {"no LOGIN given; nothing written", ""}}, 2, "alt",
         "PASSWORD"},
        {"a long login from the command line",
         {std::string(41, 'l')},
         {{"LOGIN is longer than 40 characters (41); nothing written", ""}},
         2,
         "alt",
         "PASSWORD"},
        {"an empty password from the command line, before the service is asked",
         {"scott", ""},
         {{"PASSWORD is empty, which the run refuses; nothing written", ""}},
         2,
         "alt",
         "SERVICE"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        ASSERT_EQ(Cfg_DateiSchreiben(datei.c_str(), "alt", "alt", "alt", Cfg_Schluessel()), CFG_SCHREIBEN_OK);
        std::vector<std::string> argumente = {datei};
        argumente.insert(argumente.end(), f.argumente.begin(), f.argumente.end());
        CfgTerminal t(argumente);
        for (const Schritt& s : f.schritte) {
            ASSERT_TRUE(t.Warten(s.zeigt)) << t.Gezeigt();
            if (!s.tippen.empty()) t.Tippen(s.tippen);
        }
        EXPECT_EQ(t.Ende(), f.exitCode) << t.Gezeigt();
        EXPECT_EQ(t.Gezeigt().find("+v+"), std::string::npos) << t.Gezeigt();
        if (f.nichtGezeigt != nullptr) {
            EXPECT_EQ(t.Gezeigt().find(f.nichtGezeigt), std::string::npos) << t.Gezeigt();
        }
        EXPECT_EQ(Lesen(datei, "LOGIN"), f.login);
    }
}

// The echo is off when the password question is written: with the terminal's
// output stopped, the question cannot be shown, and the tool must have turned
// the echo off before it tries to show it.
TEST_F(CfgTest, ToolTurnsTheEchoOffBeforeItAsksForThePassword)
{
    fs::path tool = fs::path(LZA_BINARY_DIR) / "lza-config";
    if (!fs::exists(tool)) GTEST_SKIP() << "lza-config not built";
    std::string datei = (ordner_ / "nardovine.ini").string();
    CfgTerminal t({datei, "scott"}, true);
    bool aus = false;
    for (int i = 0; i < 500 && !aus; ++i) {
        aus = !t.Echo();
        if (!aus) ::usleep(10000);
    }
    t.Weiter();
    EXPECT_TRUE(aus) << "the echo was on while the question waited to be shown";
    ASSERT_TRUE(t.Warten("PASSWORD: ")) << t.Gezeigt();
    t.Tippen("geheim+v+\n");
    ASSERT_TRUE(t.Warten("PASSWORD again: ")) << t.Gezeigt();
    t.Tippen("geheim+v+\n");
    ASSERT_TRUE(t.Warten("SERVICE: ")) << t.Gezeigt();
    t.Tippen("orcl\n");
    EXPECT_EQ(t.Ende(), 0) << t.Gezeigt();
    EXPECT_EQ(Lesen(datei, "PASS"), "geheim+v+");
}
#endif
