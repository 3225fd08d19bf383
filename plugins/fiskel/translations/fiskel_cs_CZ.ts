<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs_CZ" sourcelanguage="zh_CN">
<context>
    <name>ImgAnalysisFiskel</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>融合调节</source>
        <translation>Nastavení fúze</translation>
    </message>
    <message>
        <source>超分</source>
        <translation>Superrozlišení</translation>
    </message>
</context>
<context>
    <name>MenuScaleFiskel</name>
    <message>
        <source>区间等温</source>
        <translation>Izoterma v intervalu</translation>
    </message>
    <message>
        <source>向上等温</source>
        <translation>Izoterma nad</translation>
    </message>
    <message>
        <source>向下等温</source>
        <translation>Izoterma pod</translation>
    </message>
    <message>
        <source>手动等温</source>
        <translation>Ruční</translation>
    </message>
    <message>
        <source>比例等温</source>
        <translation>Proporcionální</translation>
    </message>
</context>
<context>
    <name>MenuToolFiskel</name>
    <message>
        <source>Del</source>
        <translation>Del</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Smazat</translation>
    </message>
    <message>
        <source>点</source>
        <translation>Bod</translation>
    </message>
    <message>
        <source>矩形</source>
        <translation>Obdélník</translation>
    </message>
</context>
</TS>
