#!/usr/bin/env bash
# A private print server for the print tests: cupsd on a Unix socket in DIR, with a queue
# "worksheets" whose file: device keeps each job as a PDF, a queue "rejecting" that refuses
# jobs, and a queue "held" that takes jobs but never prints them. None is the server's default;
# the tests choose one with PRINTER.
# DIR holds the server's socket, so it must be short (a folder under /tmp): a Unix socket's
# path has at most 107 bytes. It must need no percent-encoding in a URI either: lpadmin takes
# only an encoded file: URI, and cupsd opens the encoded path as it is written.
# Usage: cups_server.sh start DIR | cups_server.sh stop DIR
set -euo pipefail
action=$1
dir=$2
fail() { echo "FAIL: $*" >&2; exit 1; }

stop() {
    if [ -f "$dir/cupsd.pid" ]; then
        kill "$(cat "$dir/cupsd.pid")" 2>/dev/null || true
        rm -f "$dir/cupsd.pid"
    fi
}

if [ "$action" = stop ]; then
    stop
    exit 0
fi

stop
socket=$dir/cups.sock
[ "$(printf '%s' "$socket" | wc -c)" -le 107 ] ||
    fail "the socket path $socket is longer than a Unix socket allows (107 bytes)"
case $dir in
*[!A-Za-z0-9/._~-]*) fail "the folder $dir has characters that a file: device URI cannot carry" ;;
esac
rm -rf "$dir"
mkdir -p "$dir"/{etc/ppd,state,cache,spool/tmp,log,out}
# Filters and the file device run as lp when the server runs as root.
chmod 0777 "$dir/out" "$dir/spool/tmp"
chmod 0755 "$dir" "$dir/spool"

cat >"$dir/etc/cupsd.conf" <<CONF
Listen $socket
LogLevel warn
# The held queue keeps every job of a long run.
MaxJobs 0
# A job that fails ends alone; the queue goes on for the tests after it.
ErrorPolicy abort-job
PreserveJobFiles Yes
Browsing No
DefaultShared No
WebInterface No
<Location />
  Order allow,deny
  Allow all
</Location>
<Policy default>
  <Limit All>
    Order deny,allow
  </Limit>
</Policy>
CONF
{
    echo "ServerRoot $dir/etc"
    echo "StateDir $dir/state"
    echo "CacheDir $dir/cache"
    echo "RequestRoot $dir/spool"
    echo "TempDir $dir/spool/tmp"
    echo "ErrorLog $dir/log/error_log"
    echo "AccessLog $dir/log/access_log"
    echo "PageLog $dir/log/page_log"
    echo "FileDevice Yes"
    echo "Sandboxing Relaxed"
    if [ "$(id -u)" -eq 0 ]; then echo "User lp"; echo "Group lp"; fi
} >"$dir/etc/cups-files.conf"

setsid /usr/sbin/cupsd -f -c "$dir/etc/cupsd.conf" -s "$dir/etc/cups-files.conf" \
    </dev/null >"$dir/log/cupsd.out" 2>&1 &
echo $! >"$dir/cupsd.pid"

# Ready once the server answers a request; a server that has ended says why in its logs.
export CUPS_SERVER=$socket
server_logs() { for log in "$dir"/log/*; do echo "--- $log"; cat "$log"; done; }
ready=
for _ in $(seq 100); do
    if [ "$(LC_ALL=C lpstat -r 2>&1)" = "scheduler is running" ]; then ready=yes; break; fi
    kill -0 "$(cat "$dir/cupsd.pid")" 2>/dev/null || break
    sleep 0.1
done
if [ -z "$ready" ]; then
    server_logs >&2
    stop
    fail "cupsd did not start on $socket (its logs are above)"
fi

# The generic PDF driver, on A4 paper so that the tests know the page.
ppd="$dir/generic-pdf-a4.ppd"
sed 's/^\*DefaultPageSize: .*/*DefaultPageSize: A4/; s/^\*DefaultPageRegion: .*/*DefaultPageRegion: A4/; s/^\*DefaultImageableArea: .*/*DefaultImageableArea: A4/; s/^\*DefaultPaperDimension: .*/*DefaultPaperDimension: A4/' \
    /usr/share/ppd/cupsfilters/Generic-PDF_Printer-PDF.ppd >"$ppd"
add_queue() {
    lpadmin -p "$1" -E -v "file://$dir/out/$1.pdf" -P "$ppd" ||
        { server_logs >&2; stop; fail "lpadmin could not add the queue $1"; }
}
add_queue worksheets
add_queue rejecting
cupsreject rejecting || { stop; fail "cupsreject could not stop the queue rejecting taking jobs"; }
add_queue held
cupsdisable held || { stop; fail "cupsdisable could not stop the queue held printing"; }
echo "print server on $CUPS_SERVER"
