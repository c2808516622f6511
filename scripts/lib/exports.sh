# Gives the tests a real printer, and has programs that we did not write read what the tests export and print.

export_packages=(cups cups-client ghostscript imagemagick libwmf-bin)
# The tests in tests/export print to no other printer.
test_printer=qggraphs-test

# A private CUPS server that keeps its jobs. Wine, started afterwards, takes its queue for the default printer.
start_printer() {
    install_packages "${export_packages[@]}"
    printer_dir=$(mktemp -d)
    chmod 755 "$printer_dir"
    mkdir "$printer_dir"/{spool,cache,state,tmp}
    cat >"$printer_dir/cupsd.conf" <<EOF
Listen $printer_dir/sock
PreserveJobFiles Yes
Browsing No
<Policy default>
<Limit All>
Order deny,allow
</Limit>
</Policy>
EOF
    cat >"$printer_dir/cups-files.conf" <<EOF
ServerRoot $printer_dir
RequestRoot $printer_dir/spool
CacheDir $printer_dir/cache
StateDir $printer_dir/state
TempDir $printer_dir/tmp
AccessLog $printer_dir/access.log
ErrorLog $printer_dir/error.log
PageLog $printer_dir/page.log
Printcap $printer_dir/printcap
EOF
    PATH=$PATH:/usr/sbin
    cupsd -f -c "$printer_dir/cupsd.conf" -s "$printer_dir/cups-files.conf" &
    printer_pid=$!
    export CUPS_SERVER=$printer_dir/sock
    timeout 20 sh -c 'until [ -S "$CUPS_SERVER" ]; do sleep 0.1; done'
    quietly build/logs/printer.log lpadmin -p $test_printer -E -v file:/dev/null -m drv:///sample.drv/generic.ppd
    lpadmin -d $test_printer
}

stop_printer() {
    [ -n "${printer_pid:-}" ] || return 0
    kill "$printer_pid"
    wait "$printer_pid" || true
    rm -rf "$printer_dir"
    unset printer_pid CUPS_SERVER
}

# A file system of a few blocks, which the tests of a full disk fill, as the drive Q: of each prefix. Only root
# can mount one; elsewhere those tests skip themselves.
mount_small_disk() {
    small_disk=$(mktemp -d)
    if [ "$(id -u)" = 0 ] && mount -t tmpfs -o size=256k qggraphs-small-disk "$small_disk" 2>/dev/null; then
        export QG_SMALL_DISK='Q:\'
    else
        echo "Cannot mount a small file system here, so the tests of a full disk skip themselves"
        rmdir "$small_disk"
        small_disk=
    fi
}

# Empty, in the prefix in use.
offer_small_disk() {
    [ -n "${small_disk:-}" ] || return 0
    find "$small_disk" -mindepth 1 -delete
    ln -sfn "$small_disk" "$WINEPREFIX/dosdevices/q:"
}

unmount_small_disk() {
    [ -n "${small_disk:-}" ] || return 0
    umount "$small_disk" && rmdir "$small_disk"
    small_disk=
}

# expect WHAT ACTUAL PATTERN
expect() {
    [[ $2 =~ ^($3)$ ]] || { echo "FAILED: $1 is '$2', not '$3'" >&2; return 1; }
}

# percent_of COLOR IMAGE
percent_of() {
    convert "$2" -alpha off -fuzz 15% -fill black +opaque "$1" -fill white -opaque "$1" \
        -format '%[fx:round(100*mean)]' info:
}

# The tests' chart has red bars on a yellow desk.
expect_chart() {
    expect "the red share of $1" "$(percent_of red "$1")" '[1-5][0-9]'
    expect "the yellow share of $1" "$(percent_of yellow "$1")" '[1-5][0-9]'
}

check_exported_files() {
    local dir=$1 file
    for file in chart.bmp chart.jpg chart.png windowless.png; do
        expect "the size of $file" "$(identify -regard-warnings -format %wx%h "$dir/$file")" 640x480
        expect_chart "$dir/$file"
    done
    expect "chart.jpg" "$(identify -format '%m %Q' "$dir/chart.jpg")" 'JPEG 75'
    expect "chart.png" "$(identify -format '%[interlace] %[opaque]' "$dir/chart.png")" 'PNG [Tt]rue'
    expect "transparent.png" "$(identify -format '%[interlace] %[fx:p{1,1}.a]' "$dir/transparent.png")" 'None 0'
    expect "the difference of PNG and BMP" "$(compare -metric AE "$dir/chart.png" "$dir/chart.bmp" null: 2>&1)" 0

    quietly build/logs/wmf.log wmf2gd -t png -o "$dir/wmf.png" "$dir/chart.wmf"
    expect "the size in points of chart.wmf" "$(identify -format %wx%h "$dir/wmf.png")" '28[34]x21[23]'
    expect_chart "$dir/wmf.png"
}

# render_job TITLE DIR: one picture for each page, at 50 pixels to the inch.
render_job() {
    local job
    job=$(grep -la "^%%Title: $1" "$printer_dir"/spool/d* | tail -1)
    rm -f "$2/$1"-*.png
    gs -q -dSAFER -dBATCH -dNOPAUSE -sDEVICE=png16m -r50 -o "$2/$1-%d.png" "$job"
}

# The size and place of whatever is not white.
printed_area() {
    identify -format %@ "$1"
}

check_printed_jobs() {
    local dir=$1 title
    for title in Square FullPage Mono Revolved; do
        render_job $title "$dir"
    done
    # Four inches, in the middle of a Letter or an A4 sheet.
    expect "the area of the square job" "$(printed_area "$dir/Square-1.png")" '(199|20[01])x(199|20[01])\+1[01][0-9]\+1[789][0-9]'
    expect "the area of the full page" "$(printed_area "$dir/FullPage-1.png")" '3[6-9][0-9]x5[0-5][0-9]\+.*'
    expect_chart "$dir/FullPage-1.png"
    expect "the red share of the monochrome job" "$(percent_of red "$dir/Mono-1.png")" 0
    expect "the number of different revolved pages" "$(identify -format '%#\n' "$dir"/Revolved-*.png | sort -u | wc -l)" 4
}

# check_exports BIN [printed]: after a run of all the tests in that folder; with `printed`, the print jobs must
# be there too.
check_exports() {
    check_exported_files "$1/exports"
    [ "${2:-}" != printed ] || check_printed_jobs "$1/exports"
}
