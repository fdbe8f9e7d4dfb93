# What the Windows end-to-end tests share, sourced after tests/e2e/lib.sh.

# outside_clock_differing A B: how many pixels of two screenshots at 1920 x 1080 differ outside
# the clock (200 x 23) and the lamp left of it (19 x 17), which keep the time and blink, and whose
# format follows each system's regional settings. Corners inclusive, as ImageMagick draws
# rectangles.
outside_clock_differing() {
  local clock="1672,52 1871,74" lamp="1649,55 1667,71"
  local mask=(-fill black -draw "rectangle $clock" -draw "rectangle $lamp")
  convert "$1" "${mask[@]}" "$E2E_WORK/a.png"
  convert "$2" "${mask[@]}" "$E2E_WORK/b.png"
  e2e_differing_pixels "$E2E_WORK/a.png" "$E2E_WORK/b.png"
}
