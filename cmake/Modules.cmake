# Build speed. Each library and test executable compiles its sources in batches (a unity build:
# one compiler run per ZUVO_UNITY_BATCH files, so the shared headers are parsed and their inline
# code compiled once per batch), on top of a precompiled header of the standard, JSON, test and
# engine headers nearly every file includes. Files join batches by their sorted path, so a new
# file needs no listing. A file that cannot share a batch (a name of its anonymous namespace or a
# macro of its own that another file of the batch also uses) goes in ZUVO_NOT_UNITY below.
option(ZUVO_UNITY "Compile each target's sources in batches" ON)
set(ZUVO_UNITY_BATCH 8 CACHE STRING "Source files per batch of a unity build")
option(ZUVO_PCH "Precompile the headers most files include" ON)
# Paths relative to the project root.
set(ZUVO_NOT_UNITY
  core/HZuvoReports.cpp
  study/PromotionAnimation.cpp
  study/FeiHuaLingOnRoad.cpp
  app/ZuvoPinYinAppHost.cpp
  app/demo/ContentDemo.cpp
  app/demo/ReadingDemo.cpp
  core/HZuvoExtensionText.cpp
  core/HZuvoPanels.cpp
  core/HZuvoReading.cpp
  data/EnumGeneral.cpp
  data/HPrefs.cpp
  data/PrefsCodec.cpp
  diagnostics/ZuvoBacktraceReporter.cpp
  diagnostics/ZuvoBacktraceReporterDelivery.cpp
  diagnostics/ZuvoBacktraceReporterDocument.cpp
  diagnostics/ZuvoBacktraceReporterTexts.cpp
  diagnostics/ZuvoFinishCallbackProbe_zandor_20260818.cpp
  diagnostics/ZuvoFlowProbe_zandor_20260818.cpp
  engine/render/FrameRenderer.cpp
  engine/render/SpriteMask.cpp
  engine/render/input/HitShape2D.cpp
  engine/render/ui/InputField.cpp
  engine/render/ui/UIDissolve.cpp
  engine/tween/TransformTweens.cpp
  home/FlowLineParentsInterfaceMono.cpp
  home/HomeController.cpp
  home/SplashRules.cpp
  pinyin/Audio.cpp
  pinyin/FeatureShowcaseCarouselMonoCards.cpp
  pinyin/HomePageController.cpp
  pinyin/LessonController.cpp
  pinyin/PinyinSyllables.cpp
  pinyin/PinyinUtils.cpp
  pinyin/UserProfilePopup.cpp
  pinyin/cards/AudioWaveformAnalyzer.cpp
  pinyin/cards/AudioWaveformExtractor.cpp
  pinyin/cards/FinalReviewCard.cpp
  pinyin/cards/MatchPairsView.cpp
  pinyin/cards/RunnerCollectCard.cpp
  pinyin/cards/RunnerCollectView.cpp
  pinyin/cards/SoundSlashReviewCard_zandor_20260611.cpp
  services/BackEventManager.cpp
  sync/ServerOutbox.cpp
  tests/app/DailyReviewRunTest.cpp
  tests/app/ParentsAreaRunTest.cpp
  tests/app/ParticleAnimatorRunTest.cpp
  tests/app/PhysicsFixtureRunTest.cpp
  tests/app/PinyinCardsRunTest.cpp
  tests/app/PinyinFlowAndReviewRunTest.cpp
  tests/app/PinyinHomeRunTest.cpp
  tests/app/PinyinLessonRunTest.cpp
  tests/app/ReadingStoryRunTest.cpp
  tests/app/ScreenCheckRunTest.cpp
  tests/app/SharedComponentsRunTest.cpp
  tests/app/StudyLessonRunTest.cpp
  tests/app/PinyinWordsRunTest.cpp
  tests/app/StudyRoadRunTest.cpp
  tests/app/SyncRunTest.cpp
  tests/app/WikiPoemExitRunTest.cpp
  tests/core/HZuvoExtensionTextTest.cpp
  tests/core/HZuvoExtensionUiTest.cpp
  tests/data/HPrefsTest.cpp
  tests/diagnostics/ZuvoBacktraceReporterDocumentTest.cpp
  tests/diagnostics/ZuvoBacktraceReporterTest.cpp
  tests/diagnostics/ZuvoBacktraceReporterTextsTest.cpp
  tests/diagnostics/ZuvoFinishCallbackProbe_zandor_20260818Test.cpp
  tests/diagnostics/ZuvoFlowProbe_zandor_20260818Test.cpp
  tests/engine/audio/AudioSystemTest.cpp
  tests/engine/audio/MicrophoneTest.cpp
  tests/engine/core/TaskTest.cpp
  tests/engine/render/UiEventTest.cpp
  tests/engine/tween/TweenManagerTest.cpp
  tests/engine/tween/TweenTest.cpp
  tests/pinyin/LessonFlowResolverTest.cpp
  tests/pinyin/LessonFlowTest.cpp
  tests/pinyin/cards/ListenAssembleViewTest.cpp
  tests/pinyin/cards/ListenChooseCardTest.cpp
  tests/pinyin/cards/ListenMatchCardTest.cpp
  tests/pinyin/cards/PinyinFlowCardTest.cpp
  tests/pinyin/cards/RunnerCollectCardTest.cpp
  tests/study/FlowLineStudySceneMonoTest.cpp
  tests/study/LevelScoreBarTest.cpp
  tests/study/LinkControllerTest.cpp
  tests/study/StudyAfterLessonChainTest.cpp
  tests/study/StudyReviewChainsTest.cpp
  tests/study/StudySceneHudTest.cpp
  tests/study/StudyScreenLayoutTest.cpp
  # Each names its game's component Mono.
  tests/study/PinYinKeyboardTest.cpp
  tests/study/WordExitTest.cpp
  tests/study/ZuCiGameTest.cpp)

set(ZUVO_PCH_COMMON <algorithm> <array> <cmath> <cstdint> <filesystem> <fstream> <functional>
  <map> <memory> <optional> <set> <sstream> <string> <string_view> <unordered_map> <utility>
  <vector> <nlohmann/json.hpp>)
set(ZUVO_PCH_ENGINE_CORE Log.h GameObject.h Engine.h Component.h ComponentType.h Object.h Utf.h
  Math.h Task.h)
list(TRANSFORM ZUVO_PCH_ENGINE_CORE PREPEND ${PROJECT_SOURCE_DIR}/engine/core/)
# Unity batches and precompiled headers for one target; TEST adds GoogleTest's headers. Only the
# engine core's headers go in: every target may see them, and they declare few names that a
# file's own could meet.
function(zuvo_build_speed name)
  cmake_parse_arguments(ARG "TEST" "" "" ${ARGN})
  if(ZUVO_UNITY)
    set_target_properties(${name} PROPERTIES UNITY_BUILD ON
      UNITY_BUILD_BATCH_SIZE ${ZUVO_UNITY_BATCH} UNITY_BUILD_MODE BATCH)
  endif()
  if(ZUVO_PCH)
    set(headers ${ZUVO_PCH_COMMON} ${ZUVO_PCH_ENGINE_CORE})
    if(ARG_TEST)
      list(APPEND headers <gmock/gmock.h> <gtest/gtest.h>)
    endif()
    target_precompile_headers(${name} PRIVATE ${headers})
  endif()
endfunction()

if(ZUVO_NOT_UNITY)
  list(TRANSFORM ZUVO_NOT_UNITY PREPEND ${PROJECT_SOURCE_DIR}/)
  set_source_files_properties(${ZUVO_NOT_UNITY} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
endif()

# LLVM's linker (scripts/setup.sh installs it) links the big test executables in seconds.
include(CheckLinkerFlag)
check_linker_flag(CXX -fuse-ld=lld ZUVO_HAVE_LLD)
if(ZUVO_HAVE_LLD)
  add_link_options(-fuse-ld=lld)
endif()

# ccache takes a file built with a precompiled header only when told that the header's defines
# and its fresh time stamp are fine.
if(ZUVO_PCH AND CMAKE_CXX_COMPILER_LAUNCHER MATCHES "ccache")
  set(CMAKE_CXX_COMPILER_LAUNCHER ${CMAKE_COMMAND} -E env
    CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
    ${CMAKE_CXX_COMPILER_LAUNCHER})
endif()

# One library per folder group. Sources are globbed so that adding a class is adding a file pair;
# CONFIGURE_DEPENDS makes ninja re-glob when files appear.
function(zuvo_library name)
  cmake_parse_arguments(ARG "" "" "DIRS;LINKS" ${ARGN})
  set(srcs)
  foreach(dir ${ARG_DIRS})
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${dir}/*.cpp)
    # tools/content keeps its npm packages beside its script; none of them is ours to build.
    list(FILTER found EXCLUDE REGEX "/node_modules/")
    list(APPEND srcs ${found})
  endforeach()
  if(srcs)
    add_library(${name} STATIC ${srcs})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} PUBLIC ${ARG_LINKS})
    zuvo_build_speed(${name})
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} INTERFACE ${ARG_LINKS})
  endif()
endfunction()

# One GoogleTest executable per test folder; CTest runs its cases in parallel.
# ENV adds environment entries ("NAME=value") to the cases whose names match ENV_TESTS (a
# regular expression; every case without one).
function(zuvo_tests name)
  cmake_parse_arguments(ARG "" "ENV_TESTS" "DIRS;LINKS;ENV" ${ARGN})
  set(srcs)
  foreach(dir ${ARG_DIRS})
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${dir}/*.cpp)
    list(APPEND srcs ${found})
  endforeach()
  if(NOT srcs)
    return()
  endif()
  add_executable(${name} ${srcs})
  target_link_libraries(${name} PRIVATE ${ARG_LINKS} GTest::gmock GTest::gtest_main)
  zuvo_build_speed(${name} TEST)
  target_compile_definitions(${name} PRIVATE
    ZUVO_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
    ZUVO_CONTENT_DIR="${PROJECT_SOURCE_DIR}/content")
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60)
  # The environment of every case. Not through gtest_discover_tests' PROPERTIES: CMake 3.25 splits
  # a list value there, so only the first entry arrived. A script run after the discovered list is
  # read sets it on each case (${name}_TESTS names them).
  set(env "SDL_VIDEODRIVER=offscreen;SDL_AUDIODRIVER=dummy")
  set(extra "${env}")
  list(APPEND extra ${ARG_ENV})
  if(NOT ARG_ENV_TESTS)
    set(ARG_ENV_TESTS ".")
  endif()
  set(script "${CMAKE_CURRENT_BINARY_DIR}/${name}_environment.cmake")
  file(WRITE "${script}"
    "if(DEFINED ${name}_TESTS)\n"
    "  set(matching \${${name}_TESTS})\n"
    "  list(FILTER matching INCLUDE REGEX \"${ARG_ENV_TESTS}\")\n"
    "  set(others \${${name}_TESTS})\n"
    "  list(FILTER others EXCLUDE REGEX \"${ARG_ENV_TESTS}\")\n"
    "  if(others)\n"
    "    set_tests_properties(\${others} PROPERTIES ENVIRONMENT \"${env}\")\n"
    "  endif()\n"
    "  if(matching)\n"
    "    set_tests_properties(\${matching} PROPERTIES ENVIRONMENT \"${extra}\")\n"
    "  endif()\n"
    # The screen checks walk whole lessons and draw every 20th frame at four sizes: the largest
    # take minutes on a loaded machine, beyond the suite's default limit.
    "  set(screens \${${name}_TESTS})\n"
    "  list(FILTER screens INCLUDE REGEX \"^Screens/\")\n"
    "  if(screens)\n"
    "    set_tests_properties(\${screens} PROPERTIES TIMEOUT 1200)\n"
    "  endif()\n"
    # The runs that play whole lessons (killed and resumed, or walked from the road) take four to
    # five minutes when the suite runs beside them, close to its default limit.
    "  set(lessons \${${name}_TESTS})\n"
    "  list(FILTER lessons INCLUDE REGEX \"^(StudyLessonRun|SceneRoadRun|StudyRoadRun|StudyCatReviewRun|DailyReviewRun)\\\\.\")\n"
    "  if(lessons)\n"
    "    set_tests_properties(\${lessons} PROPERTIES TIMEOUT 900)\n"
    "  endif()\n"
    "endif()\n")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES "${script}")
endfunction()
