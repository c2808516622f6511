# Runs Windows programs under Wine, in a prefix of the project's own and on a display that nobody sees.

# Without the debugger override a crash would wait for ever in a dialog.
export WINEDEBUG=-all WINEDLLOVERRIDES='mscoree,mshtml=;winedbg.exe=d'
export WINEPREFIX=$root/build/wine

# headless COMMAND...
headless() {
    xvfb-run -a -s '-screen 0 1400x1000x24' "$@" </dev/null
}

prepare_wine() {
    install_packages "${run_packages[@]}"
    [ ! -e "$WINEPREFIX/complete" ] || return 0
    echo "Creating a Wine prefix"
    quietly build/logs/wineboot.log headless sh -c 'wineboot -i && wineserver -w'
    touch "$WINEPREFIX/complete"
}

# run_headless SECONDS PROGRAM ARGUMENT...: fails when the program fails, crashes or outlasts its time.
# The display lives until Wine has shut down, so that the next run starts afresh.
run_headless() {
    local seconds=$1
    shift
    headless sh -c 'timeout "$0" wine "$@"; status=$?; wineserver -k; wineserver -w; exit $status' "$seconds" "$@"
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
