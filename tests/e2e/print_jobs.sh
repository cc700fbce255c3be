# The jobs of the private print server at $real_socket, and a misbehaving server put in front of
# it, for the end-to-end print tests.
# shellcheck shell=bash
# Sourced after x_session.sh, with here (the tests' e2e folder) and real_socket set.
# shellcheck disable=SC2154

# The jobs after job number $1, one "ID STATE" a line.
jobs_after() { python3 "$here/../print/job_states.py" "$real_socket" | awk -v after="$1" '$1 > after'; }
newest_job() { python3 "$here/../print/job_states.py" "$real_socket" | awk 'BEGIN {n = 0} $1 > n {n = $1} END {print n}'; }

# start_misbehaving_server SOCKET MODE LOG: a misbehaving server (print/misbehaving_server.py)
# on SOCKET in front of the real one, once it listens; sets misbehaving_pid.
start_misbehaving_server() {
    python3 "$here/../print/misbehaving_server.py" "$1" "$2" "$real_socket" >"$3" 2>&1 &
    misbehaving_pid=$!
    track "$misbehaving_pid"
    for _ in $(seq 100); do [ -S "$1" ] && break; sleep 0.1; done
    [ -S "$1" ] || fail "the $2 print server did not start"
}

# wait_for_waiting_job NEWEST [WHAT]: fails unless a job after NEWEST soon waits for its page.
wait_for_waiting_job() {
    local state=
    for _ in $(seq 100); do
        state=$(jobs_after "$1" | awk '{print $2}' | head -n1)
        [ -n "$state" ] && break
        sleep 0.05
    done
    [ "$state" = 3 ] || [ "$state" = 4 ] || fail "${2:+$2: }no job waits for its page (state '$state')"
}
