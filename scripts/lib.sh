# Shared steps of the scripts: packages, build, a throwaway PostgreSQL server.
# Sourced, not run.

# What the program and its tools need to build, and the SQLite shell; the
# test suite needs the PostgreSQL server and GoogleTest besides.
LZA_PAKETE_BAU=(cmake ninja-build g++ pkg-config libsqlite3-dev sqlite3 libpq-dev)
LZA_PAKETE=("${LZA_PAKETE_BAU[@]}" postgresql libgtest-dev googletest)

# Installs the Debian packages that are missing: those named, by default
# LZA_PAKETE.
lza_pakete() {
    local fehlt=() gesucht=("$@")
    ((${#gesucht[@]})) || gesucht=("${LZA_PAKETE[@]}")
    for p in "${gesucht[@]}"; do
        dpkg -s "$p" >/dev/null 2>&1 || fehlt+=("$p")
    done
    ((${#fehlt[@]} == 0)) && return 0
    echo "installing: ${fehlt[*]}"
    local als_root=()
    [ "$(id -u)" -eq 0 ] || als_root=(sudo)
    "${als_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -q
    "${als_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q "${fehlt[@]}"
}

# The build folder of the scripts: $LZA_BAU, by default build/. A folder that
# is configured already is reused as it stands, whatever generator and build
# type it was made with (plain cmake commands of a developer included); a new
# one is made with Ninja and RelWithDebInfo.
LZA_BAU=${LZA_BAU:-build}

# Configures (extra cmake options as arguments) and builds a folder.
lza_ordner_bauen() {
    local ordner=$1; shift
    if [ -f "$ordner/CMakeCache.txt" ]; then
        cmake -S . -B "$ordner" "$@" >/dev/null
    else
        cmake -S . -B "$ordner" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
    fi
    cmake --build "$ordner" --parallel "$(nproc)"
}

# Builds $LZA_BAU.
lza_bauen() {
    lza_ordner_bauen "$LZA_BAU" "$@"
}

# Builds the named targets of $LZA_BAU alone, the build's progress on
# standard output. A folder that is configured already is built as it stands
# (its build configures it again when a CMake file changed); a new one is made
# with Ninja and RelWithDebInfo and without the tests, so that it needs no
# GoogleTest.
lza_ziele_bauen() {
    if [ ! -f "$LZA_BAU/CMakeCache.txt" ]; then
        cmake -S . -B "$LZA_BAU" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=OFF >/dev/null
    fi
    cmake --build "$LZA_BAU" --parallel "$(nproc)" --target "$@"
}

# Starts a PostgreSQL server of its own in a temporary folder, listening on
# a Unix socket there only, with one database "lza" and a user of the same
# name (password auth). Sets LZA_PG_ORDNER, LZA_PG_URI, LZA_PG_USER,
# LZA_PG_PASSWORT. PostgreSQL refuses to run as root: as root the server runs
# as the postgres user. Extra server settings come as arguments (-c x=y).
lza_pg_start() {
    local bin
    bin=$(ls -d /usr/lib/postgresql/*/bin 2>/dev/null | sort -V | tail -n 1)
    [ -x "$bin/initdb" ] || { echo "no PostgreSQL server binaries found" >&2; return 1; }
    LZA_PG_ORDNER=$(mktemp -d /tmp/lza-pg.XXXXXX)
    LZA_PG_USER=lza
    LZA_PG_PASSWORT=lza-pw-$RANDOM$RANDOM
    local als=()
    if [ "$(id -u)" -eq 0 ]; then
        chown postgres "$LZA_PG_ORDNER"
        als=(runuser -u postgres --)
    fi
    printf '%s\n' "$LZA_PG_PASSWORT" > "$LZA_PG_ORDNER/pw"
    chmod 644 "$LZA_PG_ORDNER/pw"
    LZA_PG_BIN=$bin
    LZA_PG_ALS=("${als[@]}")
    lza_pg_als "$bin/initdb" -D "$LZA_PG_ORDNER/data" -U "$LZA_PG_USER" \
        --pwfile="$LZA_PG_ORDNER/pw" -A scram-sha-256 -E SQL_ASCII --locale=C >/dev/null
    rm -f "$LZA_PG_ORDNER/pw"
    lza_pg_als "$bin/pg_ctl" -D "$LZA_PG_ORDNER/data" -l "$LZA_PG_ORDNER/server.log" -w \
        -o "-k $LZA_PG_ORDNER -c listen_addresses= -p 5432 $*" start >/dev/null
    PGPASSWORD=$LZA_PG_PASSWORT "$bin/createdb" -h "$LZA_PG_ORDNER" -U "$LZA_PG_USER" lza
    LZA_PG_URI="postgresql:///lza?host=$LZA_PG_ORDNER"
    export LZA_PG_ORDNER LZA_PG_URI LZA_PG_USER LZA_PG_PASSWORT
}

# Runs a command of the server as the server's user (LZA_PG_ALS), from the
# server's own folder: the PostgreSQL programs change back into the folder
# they were started in, and warn ("could not change directory to ...") when
# that user may not enter it, as with a clone under /root or in a folder of
# mode 0700.
lza_pg_als() {
    (cd "$LZA_PG_ORDNER" && "${LZA_PG_ALS[@]}" "$@")
}

lza_pg_stop() {
    [ -n "${LZA_PG_ORDNER:-}" ] || return 0
    lza_pg_als "$LZA_PG_BIN/pg_ctl" -D "$LZA_PG_ORDNER/data" -m fast stop >/dev/null 2>&1 || true
    rm -rf "$LZA_PG_ORDNER"
    LZA_PG_ORDNER=
}
