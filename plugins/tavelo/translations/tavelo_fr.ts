<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="zh_CN">
<context>
    <name>ImgAnalySisTavelo</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>是否进行融合校准</source>
        <translation>Effectuer le calibrage de la fusion ?</translation>
    </message>
    <message>
        <source>融合校准</source>
        <translation>Calibrage de la fusion</translation>
    </message>
    <message>
        <source>融合调节</source>
        <translation>Réglage de la fusion</translation>
    </message>
</context>
</TS>
