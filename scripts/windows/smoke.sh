#!/usr/bin/env bash
# Installs the program under Wine on a desk of its own (a separate Wine folder) with the demo
# moratorium system in C:\Ley5127, starts it on a private Xvfb with Qt's Windows platform,
# opens the coupon window from the menu, previews demo presentation 1001, instalment 1, and
# checks that the coupon was stored: the program stores it only once both barcodes read back.
# The main window, the coupon window and the preview must each show their texts whole, as read
# from the screen by OCR (visible_texts.py).
# Stops exactly what it started. Usage: smoke.sh [setup.exe]
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

build=${LEY5127_WINDOWS_BUILD_DIR:-$root/build-windows}
setup=${1:-$(ls "$build"/ley5127-*-setup.exe | head -n1)}
desk=$cache/wine-desk
out=$build/smoke
rm -rf "$desk" "$out"
mkdir -p "$desk" "$out"
export WINEPREFIX=$desk WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="

source "$root/scripts/private-xvfb.sh"
stop_started_and_wine() {
    stop_started
    WINEPREFIX=$desk "$(dirname "$wine")/wineserver" -k 2>/dev/null || true
}
trap stop_started_and_wine EXIT
start_xvfb 130 160 1280x1024x24
export DISPLAY=$display

"$wine" wineboot --init >/dev/null 2>&1
"$wine" "$setup" /S
drive_c=$desk/drive_c
state=$drive_c/ProgramData/Ley5127
program="$drive_c/Program Files/Ley5127/ley5127.exe"
[ -f "$program" ] || { log "the installer put no program in Program Files"; exit 1; }
[ -f "$state/RizUduvez.mdb" ] || { log "the installer made no local database"; exit 1; }
ls "$drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/" | grep -q 'Ley 5127' \
    || { log "no Start-menu entry"; exit 1; }
cp -r "$root/demo/Ley5127" "$drive_c/Ley5127"

"$wine" "C:\\Program Files\\Ley5127\\ley5127.exe" >"$out/program.log" 2>&1 &
started=("$!" "${started[@]}")

# Waits for a window whose name matches, and focuses it.
window() {
    local id
    for _ in $(seq 120); do
        id=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | tail -n1 || true)
        if [ -n "$id" ]; then
            xdotool windowactivate --sync "$id" 2>/dev/null || xdotool windowfocus "$id"
            echo "$id"
            return 0
        fi
        sleep 0.5
    done
    log "no window named '$1' appeared"
    import -window root "$out/failed.png" || true
    return 1
}
window 'Plan Facilidades de Pago' >/dev/null
sleep 1
import -window root "$out/main-window.png"
"$root/scripts/windows/visible_texts.py" "$out/main-window.png" Impresiones
# Impresiones > Anticipo - Cuota Ley 5127 (the menu opens on its first entry, as Windows menus
# do), then presentation 1001, instalment 1, Vista Previa.
xdotool key --delay 200 alt+i Down Return
sleep 3
xdotool type --delay 100 1001
xdotool key --delay 300 Return
xdotool type --delay 100 1
xdotool key --delay 300 Return
sleep 1
import -window root "$out/coupon-window.png"
"$root/scripts/windows/visible_texts.py" "$out/coupon-window.png" "Sistema Ley5127" \
    "Presentación" Talonario "Vista Previa" Imprimir Nuevo Salir
xdotool key Return
for _ in $(seq 60); do
    rows=$(sqlite3 "$state/RizUduvez.mdb" \
        "SELECT count(*) FROM Manchas WHERE nPresen = 1001 AND length(barra) > 0 AND length(mancha) > 0" \
        2>/dev/null || echo 0)
    [ "$rows" -gt 0 ] && break
    sleep 1
done
sleep 2
import -window root "$out/preview.png"
if [ "${rows:-0}" -eq 0 ]; then
    log "no coupon stored for presentation 1001: see $out"
    exit 1
fi
"$root/scripts/windows/visible_texts.py" "$out/preview.png" Imprimir "Impresión directa" \
    "Guardar como PDF" Cerrar "Ajustar al ancho" "Página entera"
log "coupon of presentation 1001 previewed and stored with both barcodes read back; pictures in $out"
