# The command line's library links no Qt Widgets, however deep: configures the sources afresh in a
# folder of its own with "cmake --graphviz" (the build's own tree is left alone, a test may be
# using it) and walks the link graph from each library named. A path to Qt6::Widgets fails the
# test and is printed. So that the check can never pass on a graph that does not show Qt's
# libraries, the program's library must reach Qt6::Widgets.
#
#   cmake -DFONTES=<sources> -DPASTA=<work folder> -DGERADOR=Ninja
#         -DSEM_WIDGETS=qorb_cli;qorb_reports;qorb_annexdata -DCOM_WIDGETS=qorb_app
#         -P CamadasSemWidgets.cmake
cmake_minimum_required(VERSION 3.22)

foreach(v FONTES PASTA SEM_WIDGETS COM_WIDGETS)
    if(NOT DEFINED ${v})
        message(FATAL_ERROR "CamadasSemWidgets.cmake: falta -D${v}=...")
    endif()
endforeach()
if(NOT GERADOR)
    set(GERADOR Ninja)
endif()

file(REMOVE_RECURSE ${PASTA})
file(MAKE_DIRECTORY ${PASTA})
set(grafo ${PASTA}/camadas.dot)
execute_process(
    COMMAND ${CMAKE_COMMAND} -S ${FONTES} -B ${PASTA}/build -G ${GERADOR} --graphviz=${grafo}
            -DQORB_BUILD_TESTS=OFF -DQORB_BUILD_BENCH=OFF
    RESULT_VARIABLE rc OUTPUT_VARIABLE saida ERROR_VARIABLE saida)
if(NOT rc EQUAL 0 OR NOT EXISTS ${grafo})
    message(FATAL_ERROR "cmake --graphviz falhou (${rc}):\n${saida}")
endif()

# Nodes ("node3" [ label = "qorb_cli", ... ]) and edges ("node3" -> "node7"); a node is found by
# its name made an identifier (Qt6::Widgets: no_Qt6__Widgets).
file(STRINGS ${grafo} linhas)
foreach(linha IN LISTS linhas)
    if(linha MATCHES "^ *\"(node[0-9]+)\" \\[ label = \"([^\"]*)\"")
        set(nome_${CMAKE_MATCH_1} "${CMAKE_MATCH_2}")
        string(MAKE_C_IDENTIFIER "${CMAKE_MATCH_2}" chave)
        set(no_${chave} ${CMAKE_MATCH_1})
    elseif(linha MATCHES "^ *\"(node[0-9]+)\" -> \"(node[0-9]+)\"")
        list(APPEND saidas_${CMAKE_MATCH_1} ${CMAKE_MATCH_2})
    endif()
endforeach()
if(NOT DEFINED no_Qt6__Widgets)
    message(FATAL_ERROR "O grafo ${grafo} não mostra Qt6::Widgets: nada a verificar.")
endif()

# Breadth-first from a library: caminho_<node> is the path that reached it.
function(alcanca alvo resultado)
    string(MAKE_C_IDENTIFIER "${alvo}" chave)
    if(NOT DEFINED no_${chave})
        message(FATAL_ERROR "A biblioteca ${alvo} não está no grafo ${grafo}.")
    endif()
    set(inicio ${no_${chave}})
    set(fila ${inicio})
    set(visto ${inicio})
    set(caminho_${inicio} "${alvo}")
    while(fila)
        list(POP_FRONT fila atual)
        foreach(proximo IN LISTS saidas_${atual})
            if(NOT proximo IN_LIST visto)
                list(APPEND visto ${proximo})
                list(APPEND fila ${proximo})
                set(caminho_${proximo} "${caminho_${atual}} -> ${nome_${proximo}}")
            endif()
        endforeach()
    endwhile()
    set(widgets ${no_Qt6__Widgets})
    if(widgets IN_LIST visto)
        set(${resultado} "${caminho_${widgets}}" PARENT_SCOPE)
    else()
        set(${resultado} "" PARENT_SCOPE)
    endif()
endfunction()

set(falhas)
foreach(alvo IN LISTS SEM_WIDGETS)
    alcanca(${alvo} caminho)
    if(caminho)
        string(APPEND falhas "${alvo} depende de Qt Widgets: ${caminho}\n")
    else()
        message(STATUS "${alvo}: sem Qt Widgets")
    endif()
endforeach()
foreach(alvo IN LISTS COM_WIDGETS)
    alcanca(${alvo} caminho)
    if(NOT caminho)
        string(APPEND falhas "${alvo} não alcança Qt6::Widgets no grafo: o grafo não mostra as "
                             "bibliotecas do Qt como esperado.\n")
    else()
        message(STATUS "${alvo}: ${caminho}")
    endif()
endforeach()
if(falhas)
    message(FATAL_ERROR "${falhas}")
endif()
