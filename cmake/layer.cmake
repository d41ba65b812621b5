# Each precompiled header is built once and shared by every target of its kind.
function(tarvel_precompile kind)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "HEADERS;USES")
  set(source ${PROJECT_BINARY_DIR}/precompiled/${kind}.cpp)
  file(CONFIGURE OUTPUT ${source} CONTENT "")
  add_library(precompiled_${kind} OBJECT ${source})
  set_target_properties(precompiled_${kind} PROPERTIES AUTOMOC OFF)
  target_link_libraries(precompiled_${kind} PRIVATE ${arg_USES})
  target_precompile_headers(precompiled_${kind} PRIVATE ${arg_HEADERS})
endfunction()

set(core_headers <algorithm> <functional> <map> <memory> <optional> <variant> <vector>
  <QDateTime> <QDir> <QFile> <QHash> <QObject> <QString> <QStringList>)
set(widget_headers ${core_headers} <QApplication> <QBoxLayout> <QCheckBox> <QComboBox> <QDialog> <QLabel>
  <QLineEdit> <QPointer> <QPushButton> <QTableView>)
tarvel_precompile(core HEADERS ${core_headers} USES Qt6::Core)
tarvel_precompile(widgets HEADERS ${widget_headers} USES Qt6::Widgets)

# tarvel_layer(<folder> [WIDGETS | OPTIMISED] USES <library>... [PRIVATE <library>...])
# Makes the sources of one folder a library named after it. OPTIMISED is for the few layers whose inner loops
# run over every row of a table: they are optimised in every kind of build.
function(tarvel_layer folder)
  cmake_parse_arguments(PARSE_ARGV 1 arg "WIDGETS;OPTIMISED" "" "USES;PRIVATE")
  file(GLOB sources CONFIGURE_DEPENDS ${folder}/*.cpp ${folder}/*.h)
  string(REPLACE "/" "_" name ${folder})
  add_library(${name} STATIC ${sources})
  set_target_properties(${name} PROPERTIES OUTPUT_NAME tarvel_${name})
  target_include_directories(${name} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${arg_USES} PRIVATE ${arg_PRIVATE})
  if(arg_OPTIMISED)
    target_compile_options(${name} PRIVATE $<$<NOT:$<BOOL:${TARVEL_SANITIZE}>>:-O2>)
  elseif(arg_WIDGETS)
    target_precompile_headers(${name} REUSE_FROM precompiled_widgets)
  else()
    target_precompile_headers(${name} REUSE_FROM precompiled_core)
  endif()
endfunction()
