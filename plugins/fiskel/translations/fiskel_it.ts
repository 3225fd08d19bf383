<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="zh_CN">
<context>
    <name>ImgAnalysisFiskel</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>融合调节</source>
        <translation>Regolazione fusione</translation>
    </message>
    <message>
        <source>超分</source>
        <translation>Super-risoluzione</translation>
    </message>
</context>
<context>
    <name>MenuScaleFiskel</name>
    <message>
        <source>区间等温</source>
        <translation>Isoterma intervallo</translation>
    </message>
    <message>
        <source>向上等温</source>
        <translation>Isoterma sopra</translation>
    </message>
    <message>
        <source>向下等温</source>
        <translation>Isoterma sotto</translation>
    </message>
    <message>
        <source>手动等温</source>
        <translation>Manuale</translation>
    </message>
    <message>
        <source>比例等温</source>
        <translation>Proporzionale</translation>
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
        <translation>Elimina</translation>
    </message>
    <message>
        <source>点</source>
        <translation>Punto</translation>
    </message>
    <message>
        <source>矩形</source>
        <translation>Rettangolo</translation>
    </message>
</context>
</TS>
