<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="zh_CN">
<context>
    <name>ImgAnalysisLorvan</name>
    <message>
        <source>3D</source>
        <translation>3D</translation>
    </message>
    <message>
        <source>中心点</source>
        <translation>Центральная точка</translation>
    </message>
    <message>
        <source>低温点</source>
        <translation>Холодная точка</translation>
    </message>
    <message>
        <source>储存</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>发射率</source>
        <translation>Коэфф. излучения</translation>
    </message>
    <message>
        <source>另存</source>
        <translation>Сохранить как</translation>
    </message>
    <message>
        <source>导出Excel</source>
        <translation>Экспорт в Excel</translation>
    </message>
    <message>
        <source>导出PDF</source>
        <translation>Экспорт в PDF</translation>
    </message>
    <message>
        <source>恢复</source>
        <translation>Восстановить</translation>
    </message>
    <message>
        <source>撤销</source>
        <translation>Отменить</translation>
    </message>
    <message>
        <source>水平对调</source>
        <translation>Отразить по горизонтали</translation>
    </message>
    <message>
        <source>温度曲线</source>
        <translation>Температурный профиль</translation>
    </message>
    <message>
        <source>翻转</source>
        <translation>Повернуть</translation>
    </message>
    <message>
        <source>融合度</source>
        <translation>Степень совмещения</translation>
    </message>
    <message>
        <source>融合调节</source>
        <translation>Настройка совмещения</translation>
    </message>
    <message>
        <source>超分</source>
        <translation>Сверхразрешение</translation>
    </message>
    <message>
        <source>高温点</source>
        <translation>Горячая точка</translation>
    </message>
</context>
</TS>
