#!/usr/bin/env bash
# A private print server for the print tests: cupsd on a Unix socket in DIR, with a queue
# "worksheets" whose file: device keeps each job as a PDF, and a queue "rejecting" that refuses
# jobs. Neither is the server's default; the tests choose one with PRINTER.
# Usage: cups_server.sh start DIR | cups_server.sh stop DIR
set -euo pipefail
action=$1
dir=$2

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
rm -rf "$dir"
mkdir -p "$dir"/{etc/ppd,state,cache,spool/tmp,log,out}
# Filters and the file device run as lp when the server runs as root.
chmod 0777 "$dir/out" "$dir/spool/tmp"
chmod 0755 "$dir" "$dir/spool"

cat >"$dir/etc/cupsd.conf" <<CONF
Listen $dir/cups.sock
LogLevel warn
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

export CUPS_SERVER="$dir/cups.sock"
for _ in $(seq 100); do
    lpstat -r >/dev/null 2>&1 && break
    sleep 0.1
done
lpstat -r >/dev/null 2>&1 || { cat "$dir/log/"* >&2; echo "cupsd did not start" >&2; stop; exit 1; }

# The generic PDF driver, on A4 paper so that the tests know the page.
ppd="$dir/generic-pdf-a4.ppd"
sed 's/^\*DefaultPageSize: .*/*DefaultPageSize: A4/; s/^\*DefaultPageRegion: .*/*DefaultPageRegion: A4/; s/^\*DefaultImageableArea: .*/*DefaultImageableArea: A4/; s/^\*DefaultPaperDimension: .*/*DefaultPaperDimension: A4/' \
    /usr/share/ppd/cupsfilters/Generic-PDF_Printer-PDF.ppd >"$ppd"
lpadmin -p worksheets -E -v "file://$dir/out/worksheets.pdf" -P "$ppd" 2>/dev/null
lpadmin -p rejecting -E -v "file://$dir/out/rejecting.pdf" -P "$ppd" 2>/dev/null
cupsreject rejecting
echo "print server on $CUPS_SERVER"
