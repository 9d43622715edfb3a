# Sourced by the build scripts, with $here the repository: sets $type, the build
# type (SUITE_BUILD_TYPE, Release by default), and $build, its folder. One type
# per folder, so that commands of one type never rebuild another's: Release,
# the type of the start, test and CI commands, builds in build/; any other type
# in build-<type in lower case>/. SUITE_BUILD_DIR names another folder.
type=${SUITE_BUILD_TYPE:-Release}
if [ "$type" = Release ]; then
  build=${SUITE_BUILD_DIR:-$here/build}
else
  build=${SUITE_BUILD_DIR:-$here/build-${type,,}}
fi
