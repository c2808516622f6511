# Runs the fuzzer of tests/fuzz, and sums up its logs.

fuzz_drivers=(stored calls reentry)

# fuzz_failures BIN LOG...: one line for each round that did not survive: what happened, where, and the round.
fuzz_failures() {
    local bin=$1
    shift
    cat "$@" | tr -d '\r' | awk '
        function flush() { if (round) print "round " round report; round = "" }
        $1 == "round" { flush(); round = $2 " " $3 " " ($5 == "" ? $3 : $5); report = ""; next }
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
        $1 == "round" {
            flush()
            report = "Repeat with: scripts/fuzz " $2 " " $3
            if ($4 != $3) report = report "\nor with the rounds before it: scripts/fuzz " $2 " " $4 " " ($3 - $4 + 1)
            place = ""; frames = 0; next
        }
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

# attack_until TYPE FIRST STRIDE PROGRAM [END]: a worker's share of the attack on one kind, or of its inputs
# before END. After a crash or a hang, which ends the program, it goes on from the next input of its share.
attack_until() {
    local type=$1 next=$2 stride=$3 program=$4 end=${5:-} last
    until "$wine" "$program" attack "$type" "$next" "$stride" $end || grep -aq "^attack $type ended" log; do
        last=$(tr -d '\r' <log | awk '$1 == "input" { last = $3 } END { print last }')
        [ -n "$last" ] || return 0
        next=$((last + stride))
    done
}

# report_attack BIN LOG...: the inputs, refusals and failures for each kind and path, and the distinct
# failures, each with the first input that shows it. Fails when an input failed, or when a worker, one to a
# log, did not see its share to the end.
report_attack() {
    local bin=$1
    shift
    cat "$@" | tr -d '\r' | awk -v workers=$# '
        function flush() { if (crash != "") { note("crashed or hung:" crash, where); crash = "" } }
        function note(verdict, input) {
            if (!seen[verdict]++) { order[++verdicts] = verdict; first[verdict] = input }
            failures++
        }
        $1 == "input" {
            flush()
            key = $2 " " $4
            if (!(key in inputs)) keys[++count] = key
            inputs[key]++
            where = "scripts/fuzz attack " $2 " " $3
            if ($5 == "refused" || $5 == "loaded") { outcomes[key " " $5]++; next }
            failed[key]++
            if ($5 == "FAILED:") {
                sub(/^[^:]*: /, "")
                sub(/;$/, "")
                note($0, where)
            } else {
                crash = " " $0
                lines = 0
            }
            next
        }
        $1 == "attack" && $3 == "ended" { ended++ }
        crash != "" && $1 != "attack" && lines++ < 12 { crash = crash "\n" $0 }
        END {
            flush()
            printf "%-6s %-18s %8s %8s %8s %8s\n", "kind", "path", "inputs", "refused", "loaded", "failed"
            for (i = 1; i <= count; i++) {
                split(keys[i], part, " ")
                printf "%-6s %-18s %8d %8d %8d %8d\n", part[1], part[2], inputs[keys[i]],
                    outcomes[keys[i] " refused"], outcomes[keys[i] " loaded"], failed[keys[i]]
            }
            for (i = 1; i <= verdicts; i++)
                printf "\n%d x %s\nRepeat with: %s\n", seen[order[i]], order[i], first[order[i]]
            printf "\n%d failures, %d distinct\n", failures, verdicts
            if (ended != workers) printf "%d of %d workers did not reach the end of their share\n", workers - ended, workers
            exit failures > 0 || count == 0 || ended != workers
        }' | name_crash_frames "$bin"
}

# fuzz_worker FOLDER COMMAND ARGUMENT...: runs fuzz_until or attack_until in a prefix and on a display of
# its own, because focus and clipboard are shared, and a round must not depend on its neighbours.
fuzz_worker() {
    local folder=$1
    shift
    mkdir -p "$folder/prefix"
    cp -al "$WINEPREFIX/drive_c" "$folder/prefix"
    cp -a "$WINEPREFIX"/{dosdevices,*.reg,.update-timestamp} "$folder/prefix"
    export WINEPREFIX=$folder/prefix wine
    cd "$folder"
    headless bash -c 'source "$0"; wineserver -p; "$@"; wineserver -k; wineserver -w' \
        "$root/scripts/lib/fuzz.sh" "$@" >log 2>&1
    rm -rf prefix
}
