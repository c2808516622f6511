# Runs Windows programs under Wine, in prefixes of the project's own.

# Without the debugger override a crash would wait for ever in a dialog. Help must not start a viewer.
export WINEDEBUG=-all WINEDLLOVERRIDES='mscoree,mshtml=;winedbg.exe,winhlp32.exe=d'

# headless COMMAND...: runs it on a display that nobody sees.
headless() {
    xvfb-run -a -s '-screen 0 1400x1000x24' "$@" </dev/null
}

# Some virtual machines run no 32-bit Linux programs, and Wine's x86 loader is one. There a copy of the
# loader runs under QEMU, and starts every further process through the preloader that it finds beside it.
# QEMU 7 mixes up the segment registers of a program's threads, so only single-threaded programs are safe.
emulate_x86_loader() {
    local folder=$root/build/emulation
    install_packages qemu-user
    wine=$folder/wine
    wine64=$folder/lib/wine/wine64
    emulated=1
    [ ! -e "$wine" ] || return 0

    mkdir -p "$folder/lib/wine"
    cp /usr/lib/wine/{wine,wine64} "$folder/lib/wine"
    ln -sf /usr/lib/wine/wineserver "$folder/lib/wine"
    ln -sf /usr/lib/{i386,x86_64}-linux-gnu "$folder/lib"
    ln -sf /usr/share "$folder"
    # With all 4 GB on offer, Wine's reservations of address space take QEMU most of a minute.
    printf '#!/bin/sh\nexec qemu-i386 -R 0x7fff0000 "$@"\n' >"$folder/lib/wine/wine-preloader"
    printf '#!/bin/sh\nexec "%s/wine-preloader" "%s/wine" "$@"\n' "$folder/lib/wine"{,} >"$wine"
    chmod +x "$folder/lib/wine/wine-preloader" "$wine"
}

# use_wine ARCH: sets up the prefix for x64 or x86 programs, and leaves their loader in $wine.
use_wine() {
    install_packages "${run_packages[@]}"
    export WINEPREFIX=$root/build/wine-$1 WINEARCH=win64
    wine64=/usr/lib/wine/wine64
    emulated=
    if [ "$1" = x64 ]; then
        wine=$wine64
    else
        wine=/usr/lib/wine/wine
        "$wine" --version >/dev/null 2>&1 || emulate_x86_loader
    fi
    # A prefix made by an older copy of its settings is brought up to date.
    local settings
    settings=$(cat scripts/lib/prefix.reg scripts/lib/stand_in_fonts.py | md5sum)
    [ "$(cat "$WINEPREFIX/complete" 2>/dev/null)" != "$settings" ] || return 0
    if [ -e "$WINEPREFIX/system.reg" ]; then
        echo "Updating the Wine prefix for $1 in $WINEPREFIX"
    else
        echo "Creating a Wine prefix for $1 in $WINEPREFIX; this takes a minute, once"
        quietly "build/logs/wineboot-$1.log" headless sh -c '"$0" wineboot -i && wineserver -w' "$wine64"
    fi
    /usr/bin/python3 scripts/lib/stand_in_fonts.py "$WINEPREFIX/drive_c/windows/Fonts"
    quietly "build/logs/prefix-$1.log" headless sh -c \
        '"$0" reg import scripts/lib/prefix.reg && wineserver -w' "$wine64"
    printf '%s\n' "$settings" >"$WINEPREFIX/complete"
}

# run_headless SECONDS PROGRAM ARGUMENT...: fails when the program fails, crashes or outlasts its time.
# The display lives until Wine has shut down, so that the next run starts afresh.
run_headless() {
    local seconds=$1
    shift
    headless sh -c 'timeout "$0" "$@"; status=$?; wineserver -k; wineserver -w; exit $status' \
        "$seconds" "$wine" "$@"
}

# name_crash_frames BIN: copies its input, adding the source line to each frame of a crash report.
name_crash_frames() {
    local bin=$1 line module base
    while IFS= read -r line; do
        line=${line%$'\r'}
        if [[ $line =~ ^\ \ at\ (.+)\+(0x[0-9a-f]+)$ && -e $bin/${BASH_REMATCH[1]} ]]; then
            module=$bin/${BASH_REMATCH[1]}
            base=$(x86_64-w64-mingw32-objdump -p "$module" | awk '$1 == "ImageBase" { print $2 }')
            x86_64-w64-mingw32-addr2line -Cfips -e "$module" "$(printf %x $((0x$base + BASH_REMATCH[2])))" |
                sed -E 's/\(.*\) (const )?at / at /; s/^/  in /'
        else
            printf '%s\n' "$line"
        fi
    done
}
