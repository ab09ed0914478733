// Tests of the configuration reader, its text helpers, the cipher key
// setting and the writer behind lza-config.
#include "base/Cfg.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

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

    std::string Lesen(const std::string& datei, const char* name)
    {
        Cfg_WertLesen("", name, 0, datei.c_str());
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
    };
    const std::string a = Z("alpha");
    const std::string b = Z("bravo");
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
    };
    int i = 0;
    for (const Fall& f : faelle) {
        std::string datei = Datei(f.inhalt, "fall" + std::to_string(i++) + ".ini");
        EXPECT_EQ(Lesen(datei, f.name), f.erwartet) << f.was;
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
}

// lza-config on a terminal of its own (a pseudo-terminal): what the tool
// printed and echoed, read from the terminal's other side.
class CfgTerminal {
public:
    explicit CfgTerminal(const std::vector<std::string>& argumente)
    {
        haupt_ = ::posix_openpt(O_RDWR | O_NOCTTY);
        if (haupt_ < 0 || ::grantpt(haupt_) != 0 || ::unlockpt(haupt_) != 0) return;
        std::string neben = ::ptsname(haupt_);
        std::vector<std::string> texte = {(fs::path(LZA_BINARY_DIR) / "lza-config").string()};
        texte.insert(texte.end(), argumente.begin(), argumente.end());
        std::vector<char*> argv;
        for (std::string& t : texte) argv.push_back(t.data());
        argv.push_back(nullptr);
        kind_ = ::fork();
        if (kind_ == 0) {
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
        if (haupt_ >= 0) ::close(haupt_);
    }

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
    // The exit code, once the rest of the output has been read.
    int Ende()
    {
        Warten("\x01never");
        int status = 0;
        if (::waitpid(kind_, &status, 0) != kind_) return -1;
        kind_ = -1;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    bool Echo() const
    {
        struct termios t;
        return ::tcgetattr(haupt_, &t) == 0 && (t.c_lflag & ECHO) != 0;
    }
    const std::string& Gezeigt() const { return gezeigt_; }

private:
    int haupt_ = -1;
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
        // differ write nothing.
        CfgTerminal t({datei, "other"});
        ASSERT_TRUE(t.Warten("PASSWORD: ")) << t.Gezeigt();
        t.Tippen("eins+v+\n");
        ASSERT_TRUE(t.Warten("PASSWORD again: ")) << t.Gezeigt();
        t.Tippen("zwei+v+\n");
        EXPECT_EQ(t.Ende(), 2) << t.Gezeigt();
        EXPECT_NE(t.Gezeigt().find("differ"), std::string::npos) << t.Gezeigt();
        EXPECT_EQ(t.Gezeigt().find("+v+"), std::string::npos) << t.Gezeigt();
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
#endif
