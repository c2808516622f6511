# Runs the fuzzer of tests/fuzz, and sums up its logs.

fuzz_drivers=(stored calls reentry)

# fuzz_failures BIN LOG...: one line for each round that did not survive: what happened, where, and the round.
fuzz_failures() {
    local bin=$1
    shift
    cat "$@" | tr -d '\r' | awk '
        function flush() { if (round) print "round " round report; round = "" }
        $1 == "round" { flush(); round = $2 " " $3; report = ""; next }
        $1 == "survived" { round = ""; next }
        { report = report "\n" $0 }
        END { flush() }' | name_crash_frames "$bin"
}

# Keeps the first report for each place in the library, and counts the others.
distinct_failures() {
    awk '
        function flush() {
            if (!report) return
            if (!count[place]++) { order[++places] = place; first[place] = report }
        }
        $1 == "round" { flush(); report = "Repeat with: scripts/fuzz " $2 " " $3; place = ""; frames = 0; next }
        { report = report "\n" $0 }
        $1 == "in" && $NF ~ /^[A-Z].*\.cpp:[0-9]+$/ && $NF !~ /^(CrashReport|Monitor)/ && !frames++ { place = $NF }
        END {
            flush()
            for (i = 1; i <= places; i++) print "\n" count[order[i]] " x " order[i] "\n" first[order[i]]
        }'
}

# report_fuzzing BIN LOG...: fails when a round has failed.
report_fuzzing() {
    local failures
    failures=$(fuzz_failures "$@" | distinct_failures)
    shift
    [ -z "$failures" ] || echo "$failures"
    awk -v distinct="$(grep -c '^Repeat with' <<<"$failures")" '
        $1 == "round" { rounds++ }
        $1 == "survived" { survived++; calls += $2 }
        END {
            printf "%d inputs, %d calls, %d failures, %d distinct\n", rounds, calls, rounds - survived, distinct
            exit rounds == 0 || rounds > survived
        }' "$@"
}

# fuzz_until END FIRST_SEED PROGRAM: takes the drivers in turn, and goes on after a failure.
fuzz_until() {
    local end=$1 seed=$2 program=$3 driver left
    local rounds=1000 seconds=15 grace=120
    while :; do
        for driver in "${fuzz_drivers[@]}"; do
            left=$((end - $(date +%s)))
            [ $left -gt 0 ] || return 0
            timeout $((seconds + grace)) "$wine" "$program" $driver $seed $rounds $((left < seconds ? left : seconds)) || true
        done
        seed=$((seed + rounds))
    done
}

# fuzz_worker FOLDER END FIRST_SEED PROGRAM: in a prefix and on a display of its own, because focus and
# clipboard are shared, and a round must not depend on its neighbours.
fuzz_worker() {
    local folder=$1
    shift
    mkdir -p "$folder/prefix"
    cp -al "$WINEPREFIX/drive_c" "$folder/prefix"
    cp -a "$WINEPREFIX"/{dosdevices,*.reg,.update-timestamp} "$folder/prefix"
    export WINEPREFIX=$folder/prefix wine
    cd "$folder"
    headless bash -c 'source "$0"; wineserver -p; fuzz_until "$@"; wineserver -k; wineserver -w' \
        "$root/scripts/lib/fuzz.sh" "$@" >log 2>&1
    rm -rf prefix
}
