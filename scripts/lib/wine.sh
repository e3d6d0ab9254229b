# Wine prefixes and X displays that leave the user's own alone. Source it after common.sh.

# /usr/bin/wine would pick the 32-bit loader as soon as that is installed.
wine_loader=${KW_WINE_LOADER:-/usr/lib/wine/wine64}
wine_server=${KW_WINE_SERVER:-/usr/lib/wine/wineserver64}

wine32_loader=/usr/lib/wine/wine

# wine32_runs: installs 32-bit Wine, and succeeds if it runs. It fails if this machine's kernel refuses
# to run 32-bit programs, and ends the script with a message on any other failure.
wine32_runs() {
    # Called as a condition, where errexit does not hold, so a failure to install ends the script here.
    dpkg --print-foreign-architectures | grep -qx i386 || as_root dpkg --add-architecture i386 ||
        fail "dpkg does not take the architecture i386"
    install_packages wine32:i386 || fail "32-bit Wine could not be installed"

    local output status=0
    output=$(
        export LC_ALL=C # for the shell's own message
        "$wine32_loader" --version 2>&1
    ) || status=$?
    ((status != 0)) || return 0
    # The shell says so when the kernel does not know the format of a program that it was to start.
    [[ $status == 126 && $output == *"$wine32_loader: cannot execute binary file: Exec format error"* ]] &&
        return 1
    fail "32-bit Wine does not run, though this kernel takes its format: $wine32_loader --version" \
        "ended with status $status${output:+ and said: $output}"
}

# use_wine32: from here on, this script and those it starts run 32-bit Wine in 32-bit prefixes. The
# server stays the 64-bit one, which the 32-bit loader itself starts where both are installed.
use_wine32() {
    export KW_WINE_LOADER=$wine32_loader WINEARCH=win32
    wine_loader=$KW_WINE_LOADER
}

export WINEDEBUG=${WINEDEBUG:--all}
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe="

# in_prefix COMMAND...: runs a command with a home folder inside $WINEPREFIX.
in_prefix() {
    env -u XDG_CONFIG_HOME -u XDG_DATA_HOME -u XDG_CACHE_HOME HOME="$WINEPREFIX/home" \
        WINESERVER="$wine_server" LC_ALL=C.UTF-8 "$@"
}

run_wine() {
    in_prefix "$wine_loader" "$@"
}

# Ends every process of $WINEPREFIX and waits until its registry is on disk.
stop_wine() {
    in_prefix "$wine_server" -k 2>/dev/null || true
    in_prefix "$wine_server" -w 2>/dev/null || true
}

# Makes $WINEPREFIX, unless it is complete: no link leads out of it, windows draw their own
# captions, and D: will be a CD drive once dosdevices/d: is linked to a folder. Wine's services may
# crash or hang while a prefix is first made, above all on a slow or emulated machine: each step has a
# time limit, and a prefix that this call began and could not finish is begun once more.
make_prefix() {
    [[ ! -f $WINEPREFIX/.complete ]] || return 0
    local ours=
    [[ -e $WINEPREFIX ]] || ours=yes
    make_prefix_once && return 0
    stop_wine
    [[ -n $ours ]] || fail "Wine cannot make a prefix in $WINEPREFIX"
    echo "Wine did not finish making a prefix in $WINEPREFIX; it is made once more" >&2
    rm -rf "$WINEPREFIX"
    make_prefix_once || fail "Wine cannot make a prefix in $WINEPREFIX"
}

# make_prefix_once: one attempt at making $WINEPREFIX. Called as a condition, where errexit does not
# hold, so each step says itself whether it failed.
make_prefix_once() {
    # Wine takes ClearType from fontconfig alone; without it, text at dialog sizes is jagged.
    mkdir -p "$WINEPREFIX/home/.config/fontconfig" || return 1
    echo '<fontconfig><match><edit name="rgba"><const>rgb</const></edit></match></fontconfig>' \
        >"$WINEPREFIX/home/.config/fontconfig/fonts.conf" || return 1

    prefix_step wineboot --init || return 1
    prefix_step reg add 'HKCU\Software\Wine\X11 Driver' /v Decorated /d N /f || return 1
    prefix_step reg add 'HKLM\Software\Wine\Drives' /v d: /d cdrom /f || return 1
    # S: takes the screenshots. As a hard disk it would vie with C: for the proposed data folder.
    prefix_step reg add 'HKLM\Software\Wine\Drives' /v s: /d network /f || return 1
    # The registry is on disk when the server has ended, which it does a little after the services
    # that the first program started. One that hangs is ended with the rest.
    in_prefix timeout 120 "$wine_server" -w || stop_wine

    local link links
    links=$(find "$WINEPREFIX/drive_c/users" -type l) || return 1
    while IFS= read -r link; do
        [[ -z $link ]] || { rm "$link" && mkdir "$link"; } || return 1
    done <<<"$links"
    rm -f "$WINEPREFIX/dosdevices/z:" || return 1

    # Wine does not find its own fonts here, and draws caption buttons and arrows with this one.
    cp /usr/share/wine/fonts/marlett.ttf "$WINEPREFIX/drive_c/windows/Fonts/" || return 1
    touch "$WINEPREFIX/.complete"
}

# prefix_step COMMAND...: one step of making $WINEPREFIX, without a display and within a time limit.
# A crash ends the crashed process instead of opening the debugger, which may wait for ever.
prefix_step() {
    local limit=600
    DISPLAY= WINEDLLOVERRIDES="$WINEDLLOVERRIDES;winedbg.exe=" in_prefix timeout $limit "$wine_loader" "$@" \
        >/dev/null 2>&1 && return 0
    echo "Wine's \"$1\" failed or took more than $limit seconds in $WINEPREFIX" >&2
    return 1
}

# install_data_access BIN: gives $WINEPREFIX the data-access components that the setup checks for.
# BIN is a build's bin/ folder; its database server is copied into the prefix and registered there.
install_data_access() {
    local folder=$WINEPREFIX/drive_c/DataAccess
    mkdir -p "$folder"
    cp --remove-destination "$1"/{KWDataAccess,libstdc++-6,libgcc_s_*,libwinpthread-1}.dll "$folder"
    (cd "$folder" && DISPLAY= run_wine regsvr32 /s 'C:\DataAccess\KWDataAccess.dll') ||
        fail "Wine cannot register the database server in $WINEPREFIX"
    in_prefix "$wine_server" -w
}

# clone_prefix TEMPLATE: makes $WINEPREFIX from hard links, with real copies of what gets written.
clone_prefix() {
    cp -al "$1" "$WINEPREFIX"
    (cd "$1" && cp --remove-destination --parents ./*.reg drive_c/windows/*.ini "$WINEPREFIX")
}

# A window manager is whoever has the root window's children redirected to it. Needs x11-utils.
lacks_window_manager() {
    local events
    events=$(xwininfo -root -events 2>/dev/null) && [[ $events != *SubstructureRedirect* ]]
}

# Tells the idle $WINEPREFIX that its display has no window manager. Wine would otherwise wait two
# seconds for one each time a window is hidden, and count on it to stack and maximize windows and to
# give them the keyboard: keys would reach only the window under the mouse.
manage_own_windows() {
    printf '\n%s\n%s\n' '[Software\\Wine\\X11 Driver]' '"Managed"="N"' >>"$WINEPREFIX/user.reg"
}

# Takes that back, for a prefix that is shown on a display with a window manager.
leave_windows_to_manager() {
    sed -i '/^"Managed"="N"$/d' "$WINEPREFIX/user.reg"
}

# Starts an X server on a free display and exports DISPLAY.
start_display() {
    local number
    read -r display_pid number < <(
        echo -n "$BASHPID "
        exec Xvfb -displayfd 1 -screen 0 1280x1024x24 -nolisten tcp -noreset 2>/dev/null
    ) || fail "Xvfb did not start"
    export DISPLAY=:$number
}

stop_display() {
    [[ -n ${display_pid:-} ]] || return 0
    kill "$display_pid" 2>/dev/null || true
    wait "$display_pid" 2>/dev/null || true
}
