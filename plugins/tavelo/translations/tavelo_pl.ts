<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl" sourcelanguage="zh_CN">
<context>
    <name>ImgAnalySisTavelo</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>是否进行融合校准</source>
        <translation>Wykonać kalibrację fuzji?</translation>
    </message>
    <message>
        <source>融合校准</source>
        <translation>Kalibracja fuzji</translation>
    </message>
    <message>
        <source>融合调节</source>
        <translation>Regulacja fuzji</translation>
    </message>
</context>
</TS>
