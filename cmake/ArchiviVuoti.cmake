# Gives the installation folder (DIR) empty section archives when it has none:
# the cross-section editor and the archive editor report a missing archive at
# every start, and a fresh build must open without an error box. An existing
# archive, which the archive editor writes, is never touched.
foreach(archivio "ZURIVOV.ACC;vuxacc1104" "ZURIVOV.CAP;vuxcap0910")
  list(GET archivio 0 nome)
  list(GET archivio 1 intestazione)
  if(NOT EXISTS "${DIR}/${nome}")
    # The header and a group count of zero, with the archives' CR LF line ends.
    file(WRITE "${DIR}/${nome}" "${intestazione}\r\n0\r\n")
  endif()
endforeach()
